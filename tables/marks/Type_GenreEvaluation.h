#pragma once
// Which table an evaluation number designates: the evaluations of the
// current year or those kept from former years. The base associates each
// kind with its table for the references by genre.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreEvaluation : uint8_t { tGE_Evaluation, tGE_EvaluationHistorique };
MK_TYPEINFO_ENUMERATION(TypeGenreEvaluation, u"tGE_Evaluation", u"tGE_EvaluationHistorique");
