// The fuzz build compiles the stb readers from their headers, so the sanitizers see
// inside them; these definitions take the place of the system library's.
#define STB_IMAGE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_truetype.h>
