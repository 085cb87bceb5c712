# Installs the Debian packages the build needs; does nothing when all are present.
# Sourced by run.sh and test.sh.
VELDRIN_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev            # Qt Widgets, PrintSupport, Test, offscreen and xcb platforms
    qt6-svg-dev             # QSvgGenerator: a sheet exported as SVG
    libgl-dev               # Qt6Gui's CMake package looks for OpenGL headers
    libgtest-dev libgmock-dev
    libbenchmark-dev
    fonts-liberation        # fonts with the metrics of the common Windows fonts
)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "${VELDRIN_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
