# Run by VBACK: sh save.sh BACKUP-FOLDER RESULTS-FOLDER CODES-FOLDER SERIES-FOLDER
#
# Writes the three archives, then the record of what they are: each archive's size and checksum, and the time of the
# backup. The record is written last and only when every archive is whole, so that a restore can tell a backup that
# was cut short (a full drive, a drive pulled out) from a whole one. While it works, the folder holds the mark
# velmora-backup.unfinished, which goes only when the backup is whole: a backup cut short keeps it, whatever it left.
# Archives and a record that the folder already holds are kept under numbered names.
#
# Each failure is told on the standard error, with the file it concerns, after the cause that the failing program
# gave. Nothing is written into a folder that lies inside one of the three folders: its archive would hold a
# half-written copy of itself, and no restore could take it (exit code 5).
set -u
backup=${1%/}
record=$backup/velmora-backup.txt
new=$record.new
mark=$backup/velmora-backup.unfinished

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

: >"$mark" && sync -- "$mark" || fail "$mark cannot be written"
trap 'rm -f -- "$new"' EXIT
printf 'Velmora backup %s\n' "$(date '+%Y%m%d %H%M%S')" >"$new" || fail "$new cannot be written"
save() {
    archive=$backup/velmora-$1.tar
    tar --force-local --backup=numbered -cf "$archive" -C "$2" . && sync -- "$archive" ||
        fail "$archive cannot be written"
    line="$1 $(stat -c %s -- "$archive") $(sha256sum <"$archive" | cut -d ' ' -f 1)" || fail "$archive cannot be read"
    printf '%s\n' "$line" >>"$new" || fail "$new cannot be written"
}
save results "$2"
save codes "$3"
save series "$4"
sync -- "$new" && mv -T --backup=numbered -f -- "$new" "$record" || fail "$record cannot be written"
sync -- "$backup" && rm -f -- "$mark" && sync -- "$backup" || fail "$mark cannot be removed"
