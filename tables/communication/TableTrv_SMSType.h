#pragma once
// The SMS templates of the school product (the common-layer table as it is)
// and the origins of its built-in templates. Main thread only.
#include <cstdint>

#include "tables/communication/TableCP_SMSType.h"

// Made by the school, the four predefined templates, then an example the
// school may change or delete.
enum TypeOrigineCreationSMSType : uint8_t {
  OCSMST_Utilisateur,
  OCSMST_Pre_RespAbsenceEleve,
  OCSMST_Pre_RespAbsenceEleveOuverte,
  OCSMST_Pre_RespCoursManqueEleve,
  OCSMST_Pre_RespRetardEleve,
  OCSMST_Expl_ProfBonneRentree,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationSMSType, u"OCSMST_Utilisateur", u"OCSMST_Pre_RespAbsenceEleve",
                        u"OCSMST_Pre_RespAbsenceEleveOuverte", u"OCSMST_Pre_RespCoursManqueEleve",
                        u"OCSMST_Pre_RespRetardEleve", u"OCSMST_Expl_ProfBonneRentree");

class TXiSMSType : public TXiSMSTypeCP {
  MK_CLASSE(TXiSMSType);

 public:
  TXiSMSType();
};
