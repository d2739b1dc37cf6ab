// Numbers of the resources built into the program. Plain macros, because the resource
// compiler reads this file too.
#pragma once

#define MORLUNE_PROGRAM_ICON 1

#define MORLUNE_EMPTY_CELL_PICTURE 101
#define MORLUNE_CAT_PICTURE 102
#define MORLUNE_CROSS_PICTURE 103
#define MORLUNE_FENCE_PICTURE 104

// The larger cell pictures for screens above 96 DPI: 1000 + 10 * size + the picture's place in
// the order of CellImage (cmake/Artwork.cmake numbers the resources by the same rule).
#define MORLUNE_SCALED_PICTURE_ID(size, place) (1000 + 10 * (size) + (place))

// The board code box and its controls; its play button is IDOK and its close button IDCANCEL,
// so that Enter plays and Esc closes.
#define MORLUNE_BOARD_CODE_BOX 201
#define MORLUNE_BOARD_CODE_EXPLANATION 211
#define MORLUNE_BOARD_CODE_LABEL 212
#define MORLUNE_BOARD_CODE_FIELD 213
#define MORLUNE_COPY_CODE_BUTTON 214
