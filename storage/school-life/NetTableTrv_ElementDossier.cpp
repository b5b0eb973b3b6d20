#include "storage/school-life/NetTableTrv_ElementDossier.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_Sanction.h"

MK_COPIES_STOCKEES(TypeNetElementDossier, TypeElementDossier);

MK_DEFINIR_CLASSE(TNetElementDossier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetElementDossierVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetElementDossierVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_ElementDossier {

// The table of the rows of an element kind; nil for a kind without table.
TXiClientServeur_* ElementDossierTableDuGenre(TBaseXiTrv* ABase, uint8_t AGenre) {
  switch (AGenre) {
    case GE_Absence: return ABase->XiAbsenceEleve();
    case GE_Retard: return ABase->XiRetard();
    case GE_Dispense: return ABase->XiDispense();
    case GE_Punition: return ABase->XiPunition();
    case GE_Sanction: return ABase->XiSanction();
    case GE_Communication: return ABase->XiCommunication();
    default: return nullptr;
  }
}

void ElementDossierLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentDossier, uint8_t AGenreElement,
                        uint32_t AIdentElement, Boolean APublicationWeb, TypeElementDossier& AArticle,
                        IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroDossier = IdentVersNumero(base->XiDossier(), AIdentDossier, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.GenreElement = static_cast<TypeGenreElementDossier>(AGenreElement);
  TXiClientServeur_* elements = ElementDossierTableDuGenre(base, AGenreElement);
  AArticle.NumeroElement =
      elements != nullptr ? IdentVersNumero(elements, AIdentElement, true, 0, false, AErreur, ANetXi->GetXi()) : 0;
  AArticle.PublicationWeb = APublicationWeb;
}

// In the old bases, an element left without its file, or without its row,
// keeps no error; it is dropped (silently) when its file, sanction or
// communication was dropped with a pupil moved to the pupils' history.
void ElementDossierAncienFinir(TNetXiTrv* ANetXi, uint32_t AIdentDossier, uint8_t AGenreElement, uint32_t AIdentElement,
                               const TypeElementDossier& AArticle, IPtr<IResultat>& AErreur) {
  if (AArticle.NumeroDossier != 0 && AArticle.NumeroElement != 0) return;
  AErreur.reset();
  auto* separation = dynamic_cast<TConvertisseurEleveHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, u"SeparationEleveHistoriqueVLM"));
  if (separation == nullptr) return;
  bool abandon = AArticle.NumeroDossier == 0 && separation->DossierSupprime(AIdentDossier);
  if (!abandon && AArticle.NumeroElement == 0) {
    abandon = (AGenreElement == GE_Sanction && separation->SanctionSupprimee(AIdentElement)) ||
              (AGenreElement == GE_Communication && separation->CommunicationSupprimee(AIdentElement));
  }
  if (abandon) AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

}  // namespace NetTableTrv_ElementDossier

void TNetElementDossier::ConvertirDepuisNet(const TypeNetElementDossier& ANet, TypeElementDossier& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_ElementDossier::ElementDossierLire(this, ANet.Ident, ANet.IdentDossier, ANet.GenreElement,
                                                 ANet.IdentElement, ANet.PublicationWeb, AArticle, AErreur);
}

void TNetElementDossier::ConvertirVersNet(const TypeElementDossier& AArticle, TypeNetElementDossier& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentDossier = NumeroVersIdent(base->XiDossier(), AArticle.NumeroDossier, true, 0, false, AErreur, GetXi());
  ANet.GenreElement = static_cast<uint8_t>(AArticle.GenreElement);
  TXiClientServeur_* elements = NetTableTrv_ElementDossier::ElementDossierTableDuGenre(base, ANet.GenreElement);
  ANet.IdentElement =
      elements != nullptr ? NumeroVersIdent(elements, AArticle.NumeroElement, true, 0, false, AErreur, GetXi()) : 0;
}

void TNetElementDossierVLMAvantTarvik::ConvertirDepuisNet(const TypeNetElementDossierVLMAvantTarvik& ANet,
                                                          TypeElementDossier& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  using namespace NetTableTrv_ElementDossier;
  AErreur.reset();
  ElementDossierLire(this, ANet.Ident, ANet.IdentDossier, ANet.GenreElement, ANet.IdentElement, ANet.PublicationWeb,
                     AArticle, AErreur);
  ElementDossierAncienFinir(this, ANet.IdentDossier, ANet.GenreElement, ANet.IdentElement, AArticle, AErreur);
}

void TNetElementDossierVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetElementDossierVLMAvant11_0_0& ANet,
                                                          TypeElementDossier& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  using namespace NetTableTrv_ElementDossier;
  AErreur.reset();
  ElementDossierLire(this, ANet.Ident, ANet.IdentDossier, ANet.GenreElement, ANet.IdentElement, ANet.PublicationWeb,
                     AArticle, AErreur);
  ElementDossierAncienFinir(this, ANet.IdentDossier, ANet.GenreElement, ANet.IdentElement, AArticle, AErreur);
}

TNetXi* TInstanciateurElementDossier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetElementDossier>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetElementDossierVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetElementDossierVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiElementDossier::StaticClass(), u"ELEMENTDOSSIER", u".EDO",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
