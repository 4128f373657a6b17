# Run by VBACK: sh save.sh BACKUP-FOLDER RESULTS-FOLDER CODES-FOLDER SERIES-FOLDER
#
# Writes the three archives, then the record of what they are: each archive's size and checksum, and the time of the
# backup. The record is written last and only when every archive is whole, so that a restore can tell a backup that
# was cut short (a full drive, a drive pulled out) from a whole one. Archives and a record that the folder already
# holds are kept under numbered names.
set -eu
backup=${1%/}
record=$backup/velmora-backup.txt
new=$record.new
trap 'rm -f -- "$new"' EXIT

printf 'Velmora backup %s\n' "$(date '+%Y%m%d %H%M%S')" >"$new"
save() {
    archive=$backup/velmora-$1.tar
    tar --force-local --backup=numbered -cf "$archive" -C "$2" .
    sync -- "$archive"
    printf '%s %s %s\n' "$1" "$(stat -c %s -- "$archive")" "$(sha256sum <"$archive" | cut -d ' ' -f 1)" >>"$new"
}
save results "$2"
save codes "$3"
save series "$4"
sync -- "$new"
mv -T --backup=numbered -f -- "$new" "$record"
sync -- "$backup"
