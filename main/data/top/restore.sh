# Run by VBACK: sh restore.sh BACKUP-FOLDER SAFETY-FOLDER RESULTS-FOLDER CODES-FOLDER SERIES-FOLDER
#
# The steps of VBACK all run, even after one has failed. Here the first failure ends the script, so that nothing is
# replaced unless the whole backup can be read and the present data have been put aside.
set -eu
backup=$1 safety=$2 results=$3 codes=$4 series=$5

check() { tar --force-local -tf "$backup/velmora-$1.tar" >/dev/null; }
put_aside() { mkdir -p -- "$2"; tar --force-local --backup=numbered -cf "$safety/before-restore-$1.tar" -C "$2" .; }
unpack() { tar --force-local -xf "$backup/velmora-$1.tar" -C "$2"; }

for step in check put_aside unpack; do
    $step results "$results"
    $step codes "$codes"
    $step series "$series"
done
