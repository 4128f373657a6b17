# Run by VBACK: sh restore.sh BACKUP-FOLDER SAFETY-FOLDER RESULTS-FOLDER CODES-FOLDER SERIES-FOLDER
#
# The steps of VBACK all run, even after one has failed, so the whole restore is this one step, and it replaces nothing
# unless the whole backup can be read and the present data have been put aside. Its standard error names the file
# that stopped it, and its exit code tells the main program what became of the data:
#   0  the three folders hold exactly what the backup holds; what they held before is in
#      SAFETY-FOLDER/before-restore-results.tar, -codes.tar and -series.tar, and the archives of an earlier restore
#      are kept under numbered names
#   2  nothing replaced: the backup is incomplete or damaged, or it was never finished
#   3  nothing replaced: the present data could not be put aside
#   4  nothing replaced: the backup could not be unpacked or put in place (is the drive full?)
#   5  nothing replaced: the backup folder or the program folder lies inside a folder that would be replaced
#   1  the folders could not all be put back; the archives in SAFETY-FOLDER hold the state before the restore
#
# The present folders are put aside under names ending in .new, which take the place of those of an earlier restore
# only when all three archives are whole: a put-aside that fails (a full drive) leaves the earlier ones as they were.
# Each folder is unpacked beside itself, as FOLDER.restoring, and only when all three are unpacked do they take the
# place of the present ones, by renaming. A folder that an interrupted restore left as FOLDER.replaced is put back
# first. A folder whose name is too long for these endings gets the names that beside() gives.
set -u
backup=${1%/} safety=${2%/} results=${3%/} codes=${4%/} series=${5%/}
parts='results codes series'
record=$backup/velmora-backup.txt

folder() {
    case $1 in
    results) dir=$results ;;
    codes) dir=$codes ;;
    series) dir=$series ;;
    esac
}

# The name beside the folder that it is unpacked into, or moved away to: FOLDER.restoring or FOLDER.replaced, or,
# where the drive takes no name that long, velmora-PART.restoring or velmora-PART.replaced beside it, which every
# drive takes and no two parts share.
beside() {
    case $dir in */*) parent=${dir%/*} ;; *) parent=. ;; esac
    longest=$(getconf NAME_MAX "$parent/" 2>/dev/null) || longest=255
    if [ "$(printf '%s' "${dir##*/}$1" | wc -c)" -le "$longest" ]; then
        printf '%s' "$dir$1"
    else
        printf '%s' "$parent/velmora-$part$1"
    fi
}

refuse() {
    code=$1
    shift
    printf 'restore.sh: %s\n' "$*" >&2
    for part in $parts; do
        folder "$part"
        rm -rf -- "$(beside .restoring)"
        rm -f -- "$safety/before-restore-$part.tar.new" 2>/dev/null
    done
    exit "$code"
}

inside() {
    case $(realpath -m -- "$1")/ in "$(realpath -m -- "$2")"/*) return 0 ;; esac
    return 1
}

# A backup that was cut short while it was being made keeps the mark of one unfinished, whatever it left.
[ -e "$backup/velmora-backup.unfinished" ] && refuse 2 "the backup in $backup was cut short while it was being made"

# An archive that the backup describes must have the size and checksum that it had when it was written.
if [ -e "$record" ]; then
    seen=' '
    while read -r part size sum rest; do
        case $part in results | codes | series) ;; *) continue ;; esac
        archive=$backup/velmora-$part.tar
        [ -f "$archive" ] && [ "$(stat -c %s -- "$archive")" = "$size" ] &&
            [ "$(sha256sum <"$archive" | cut -d ' ' -f 1)" = "$sum" ] ||
            refuse 2 "$archive is not as the backup wrote it"
        seen="$seen$part "
    done <"$record"
    for part in $parts; do
        case $seen in *" $part "*) ;; *) refuse 2 "$record does not describe velmora-$part.tar" ;; esac
    done
else
    # A backup of an older version has no record. An archive cut short at the end of a file still lists; it lacks
    # the two empty blocks that end every archive.
    for part in $parts; do
        archive=$backup/velmora-$part.tar
        [ -f "$archive" ] && size=$(stat -c %s -- "$archive") && [ $((size % 512)) -eq 0 ] && [ "$size" -ge 1024 ] &&
            [ "$(tail -c 1024 -- "$archive" | tr -d '\000' | wc -c)" -eq 0 ] &&
            tar --force-local -tf "$archive" >/dev/null ||
            refuse 2 "$archive is incomplete"
    done
fi

for part in $parts; do
    folder "$part"
    for other in "$backup" "$safety"; do
        inside "$other" "$dir" && refuse 5 "$other lies inside $dir"
    done
    for next in $parts; do
        [ "$next" = "$part" ] && continue
        here=$dir
        folder "$next"
        inside "$dir" "$here" && refuse 5 "$dir lies inside $here"
        folder "$part"
    done
done

for part in $parts; do
    folder "$part"
    replaced=$(beside .replaced)
    if [ -d "$replaced" ]; then
        if [ -d "$dir" ]; then
            rm -rf -- "$replaced" || refuse 3 "$replaced cannot be removed"
        else
            mv -T -- "$replaced" "$dir" || refuse 3 "$replaced cannot be put back"
        fi
    fi
    aside=$safety/before-restore-$part.tar.new
    mkdir -p -- "$dir" && tar --force-local -cf "$aside" -C "$dir" . && sync -- "$aside" ||
        refuse 3 "$dir cannot be put aside"
done
for part in $parts; do
    aside=$safety/before-restore-$part.tar
    mv -T --backup=numbered -f -- "$aside.new" "$aside" || refuse 3 "$aside cannot be written"
done
sync -- "$safety" || refuse 3 "$safety cannot be written"

for part in $parts; do
    folder "$part"
    restoring=$(beside .restoring)
    rm -rf -- "$restoring" && mkdir -- "$restoring" &&
        tar --force-local -xf "$backup/velmora-$part.tar" -C "$restoring" &&
        chmod --reference="$dir" -- "$restoring" ||
        refuse 4 "$backup/velmora-$part.tar cannot be unpacked"
done

swapped=
for part in $parts; do
    folder "$part"
    if mv -T -- "$dir" "$(beside .replaced)"; then
        if mv -T -- "$(beside .restoring)" "$dir"; then
            swapped="$part $swapped"
            continue
        fi
        mv -T -- "$(beside .replaced)" "$dir" || exit 1
    fi
    for back in $swapped; do
        part=$back
        folder "$part"
        mv -T -- "$dir" "$(beside .restoring)" && mv -T -- "$(beside .replaced)" "$dir" || exit 1
    done
    refuse 4 "the restored folders cannot be put in place"
done

for part in $parts; do
    folder "$part"
    rm -rf -- "$(beside .replaced)"
done
sync -f -- "$results" "$codes" "$series"
exit 0
