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

// 14 bytes as stored (each text counts 4); held flattened by the records
// that hold a link.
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

// 18 bytes as stored: the link in line, its nature right after the ident.
#define MK_CHAMPS_TypeNetDocJointEtablissement(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)   \
  CHAMP(TypeNetLienExterne, LienExterne, nullptr, Aplati)
MK_ENREGISTREMENT_STOCKE(TypeNetDocJointEtablissement, 18);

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
