# Sourced by ./run and ./check, from the top folder.

# need_packages run|check|fuzz: installs what is missing of packages.txt.
need_packages() {
    local list package missing=() asRoot=()
    case $1 in
    fuzz) list=$(cat packages.txt) ;;
    check) list=$(sed '/^\[fuzz\]/,$d' packages.txt) ;;
    *) list=$(sed '/^\[check\]/,$d' packages.txt) ;;
    esac
    list=$(grep -E '^[a-z0-9]' <<<"$list")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Velmora needs the counterparts of these packages:" $list >&2
        return 0
    fi
    for package in $list; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        asRoot=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${asRoot[@]}" apt-get update -qq
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
