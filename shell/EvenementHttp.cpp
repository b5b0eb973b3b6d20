#include "shell/EvenementHttp.h"

MK_DEFINIR_CLASSE(TEvenementHttp, TObject, nullptr)
