#pragma once

#include <QSizeF>

// The natural size of each reward picture in twips, by index.
inline const QSizeF GIRL_SIZES[] = {{3090, 6300}, {4245, 6300}, {3615, 6300}, {3600, 6300},
                                    {4395, 6195}, {3705, 6300}, {3090, 6300}, {3870, 6300},
                                    {5430, 6150}, {3930, 6300}, {3585, 6300}};
