# Run by VBACK: sh save.sh BACKUP-FOLDER RESULTS-FOLDER CODES-FOLDER SERIES-FOLDER
#
# Writes the three archives, then the record of what they are: each archive's size and checksum and the folder it was
# taken from, and the time of the backup. A restore reads no more of a line than the size and the checksum. All of it
# is written beside what the folder already holds, under names ending in .new, and takes the place of the folder's
# earlier backup only when the whole of it is written: a backup that fails on the way (a full drive) removes what it
# wrote and leaves the earlier backup exactly as it was. Once the new backup is whole, the archives and the record of
# the earlier one are kept under numbered names. While the new files take their places the folder holds
# the mark velmora-backup.unfinished, which goes only when they all have: a backup cut short in that moment (a drive
# pulled out) keeps it, whatever it left, so that a restore can tell it from a whole one.
#
# Each failure is told on the standard error, with the file it concerns, after the cause that the failing program
# gave. Nothing is written into a folder that lies inside one of the three folders: its archive would hold a
# half-written copy of itself, and no restore could take it (exit code 5).
set -u
backup=${1%/}
record=$backup/velmora-backup.txt
new=$record.new
mark=$backup/velmora-backup.unfinished
parts='results codes series'

fail() {
    printf 'save.sh: %s\n' "$*" >&2
    exit "${code:-1}"
}

for dir in "$2" "$3" "$4"; do
    case $(realpath -m -- "$backup")/ in
    "$(realpath -m -- "$dir")"/*)
        code=5
        fail "$backup lies inside $dir, which the backup saves"
        ;;
    esac
done

# What is left under a name ending in .new belongs to no backup: after a failure it would only fill the drive.
unwritten() {
    for part in $parts; do
        rm -f -- "$backup/velmora-$part.tar.new"
    done 2>/dev/null
    rm -f -- "$new" 2>/dev/null
}
trap unwritten EXIT
printf 'Velmora backup %s\n' "$(date '+%Y%m%d %H%M%S')" >"$new" || fail "$new cannot be written"
save() {
    archive=$backup/velmora-$1.tar
    tar --force-local -cf "$archive.new" -C "$2" . && sync -- "$archive.new" || fail "$archive.new cannot be written"
    line="$1 $(stat -c %s -- "$archive.new") $(sha256sum <"$archive.new" | cut -d ' ' -f 1) $(realpath -m -- "$2")" ||
        fail "$archive.new cannot be read"
    printf '%s\n' "$line" >>"$new" || fail "$new cannot be written"
}
save results "$2"
save codes "$3"
save series "$4"
sync -- "$new" || fail "$new cannot be written"

: >"$mark" && sync -- "$mark" || fail "$mark cannot be written"
for part in $parts; do
    archive=$backup/velmora-$part.tar
    mv -T --backup=numbered -f -- "$archive.new" "$archive" || fail "$archive cannot be written"
done
mv -T --backup=numbered -f -- "$new" "$record" || fail "$record cannot be written"
sync -- "$backup" && rm -f -- "$mark" && sync -- "$backup" || fail "$mark cannot be removed"
