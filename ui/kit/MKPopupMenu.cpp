#include "ui/kit/MKPopupMenu.h"

MK_DEFINIR_CLASSE(TMKPopupMenu, TComponent, nullptr)
