// Image bytes, as the stored form of our files and as a user's image file.
#include "FuzzSupport.h"

#include "model/backdrop/ImageDecode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    decodeStoredImage(bytes);
    decodeUserImage(bytes);
    return 0;
}
