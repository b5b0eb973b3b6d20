#pragma once
// The mail templates of the school product (the common-layer table as it
// is), the categories of templates and the origins (only the users' own).
// Main thread only.
#include <cstdint>

#include "tables/communication/TableCP_MailType.h"

enum TypeOrigineCreationMailType : uint8_t { OCMT_Utilisateur };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationMailType, u"OCMT_Utilisateur");

// Course sheet, absences sheet, councils sheet, miscellaneous.
enum TypeCategorieModeleMail : uint8_t { CMM_FicheCours, CMM_FicheAbsences, CMM_FicheConseils, CMM_Divers };
MK_TYPEINFO_ENUMERATION(TypeCategorieModeleMail, u"CMM_FicheCours", u"CMM_FicheAbsences", u"CMM_FicheConseils",
                        u"CMM_Divers");

class TXiMailType : public TXiMailTypeCP {
  MK_CLASSE(TXiMailType);

 public:
  TXiMailType();
};

namespace TableTrv_MailType {

// The integer that _Categorie stores; ERangeError for a value outside the
// enumeration.
int32_t CategorieModeleMailEnEntier(TypeCategorieModeleMail AValeur);
// The integer that _OrigineCreation stores; ERangeError likewise.
int32_t OrigineCreationMailTypeEnEntier(TypeOrigineCreationMailType AValeur);

}  // namespace TableTrv_MailType
