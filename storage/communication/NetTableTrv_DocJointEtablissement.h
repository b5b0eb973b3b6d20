#pragma once
// Stored form of the documents or links that the establishment attaches to
// its published content (DOCJOINTETABLISSEMENT, in the base's main file),
// and the stored external link (TypeNetLienExterne) that it shares with the
// teachers' attached documents: the nature as a 16-bit value, the published
// label, the address and the external file (optional). Written field by
// field. Layouts and examples: storage/structure/format-documents-disciplines.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"

class TNetBase;

// 14 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetLienExterne(CHAMP)              \
  CHAMP(uint16_t, NatureDocument, &TypeInfo_Word, Main)  \
  CHAMP(Chaine, LibellePublie, &TypeInfo_String, Main)   \
  CHAMP(Chaine, AdressePhysique, &TypeInfo_String, Main) \
  CHAMP(uint32_t, IdentFichierExterne, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetLienExterne, 14);

namespace NetTableTrv_DocJointEtablissement {
// The stored link into the row's link: the nature from the low byte (a
// value beyond the known natures is reported and read as DJ_URL), the
// external file translated as an optional reference.
void LienExterneDepuisNet(TNetXiTrv* ANetXi, const TypeNetLienExterne& ANet, TypeLienExterne& ALien,
                          IPtr<IResultat>& AErreur);
// The mirror: the nature widened to 16 bits.
void LienExterneVersNet(TNetXiTrv* ANetXi, const TypeLienExterne& ALien, TypeNetLienExterne& ANet,
                        IPtr<IResultat>& AErreur);
}  // namespace NetTableTrv_DocJointEtablissement

// The fields of the stored link held in field LienExterne of a stored
// record T, described as fields of T itself: the link is part of the packed
// record, its nature taking 2 bytes right before the label, whereas a nested
// description would give it the alignment gap of a separate record.
#define MK_CHAMPS_NET_LIEN_EXTERNE(T)                                                                  \
  ChampTypeInfo<uint16_t>(u"NatureDocument", &TypeInfo_Word,                                           \
                          offsetof(T, LienExterne) + offsetof(TypeNetLienExterne, NatureDocument)),    \
      ChampTypeInfo<Chaine>(u"LibellePublie", &TypeInfo_String,                                        \
                            offsetof(T, LienExterne) + offsetof(TypeNetLienExterne, LibellePublie)),   \
      ChampTypeInfo<Chaine>(u"AdressePhysique", &TypeInfo_String,                                      \
                            offsetof(T, LienExterne) + offsetof(TypeNetLienExterne, AdressePhysique)), \
      ChampTypeInfo<uint32_t>(u"IdentFichierExterne", &TypeInfo_Cardinal,                              \
                              offsetof(T, LienExterne) + offsetof(TypeNetLienExterne, IdentFichierExterne))

// 18 bytes as stored.
struct TypeNetDocJointEtablissement {
  uint32_t Ident;
  TypeNetLienExterne LienExterne;
};
MK_TYPEINFO_RECORD(TypeNetDocJointEtablissement, MK_CHAMP(TypeNetDocJointEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMPS_NET_LIEN_EXTERNE(TypeNetDocJointEtablissement));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDocJointEtablissement) == 18);

class TNetDocJointEtablissement : public TNetXiTrvType<TypeDocJointEtablissement, TypeNetDocJointEtablissement,
                                                       &TypeInfo_TypeNetDocJointEtablissement> {
  MK_CLASSE(TNetDocJointEtablissement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDocJointEtablissement& ANet, TypeDocJointEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDocJointEtablissement& AArticle, TypeNetDocJointEtablissement& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurDocJointEtablissement {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // timetable product, from 12.0.0.0 in the grades product, in every
  // version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
