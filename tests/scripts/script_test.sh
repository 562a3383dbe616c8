# SPDX-License-Identifier: GPL-3.0-or-later
# What every script test begins with, sourced before it reads its arguments:
# strict mode, a scratch folder of its own removed when it ends, and fail.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
