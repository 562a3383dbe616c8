// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/layout/state_image.h"

#include "model/layout/checksum.h"

namespace vyr {

void UnpackStateImage(EditSet& set)
{
    ReadFields(StateImageFields, set.StateImage, set);
}

void PackStateImage(EditSet& set)
{
    set.StateImage = PackedStateImage(set);
}

StateImageBytes PackedStateImage(const EditSet& set)
{
    // Starting from the set's own image carries over the bytes no row covers. The old checksum
    // comes along too, so after a field change it does not match until RenewStateImageChecksum
    // runs on the result.
    StateImageBytes image = set.StateImage;
    WriteFields(StateImageFields, set, image);
    return image;
}

bool StateImageChecksumHolds(const StateImageBytes& image)
{
    return ChecksumHolds(image.data(), StateChecksumOffset);
}

void RenewStateImageChecksum(StateImageBytes& image)
{
    StoreChecksum(image.data(), StateChecksumOffset);
}

}  // namespace vyr
