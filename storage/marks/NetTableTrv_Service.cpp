#include "storage/marks/NetTableTrv_Service.h"

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "queries/Requetes_SuppressionArticleTessarin.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/marks/TableTrv_SurMatiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_SousMatiere.h"

MK_COPIES_STOCKEES(TypeNetServiceAffichage, TypeService);
MK_COPIES_STOCKEES(TypeNetServiceIdents, TypeService);
MK_COPIES_STOCKEES(TypeNetService, TypeService);
MK_COPIES_STOCKEES_LECTURE(TypeNetServiceVLMAvantTarvik, TypeService);
MK_COPIES_STOCKEES_LECTURE(TypeNetServiceVLMAvant11_0_0, TypeService);
MK_COPIES_STOCKEES_LECTURE(TypeNetServiceTessarinVLMAvant11_0_0, TypeService);

MK_DEFINIR_CLASSE(TNetService, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetServiceVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetServiceVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetServiceTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_ServiceInterne {

template <class TTable>
TXiClientServeur_* Table(TBaseXiTrv* ABase, TTable* (TBaseXiTrv::*AAcces)() const) {
  return ABase != nullptr ? static_cast<TXiClientServeur_*>((ABase->*AAcces)()) : nullptr;
}

bool Suppression(uint8_t AGenre) { return NetCommandeDeGenre(AGenre) == TypeNetCommande::S; }

// Everything every format holds the same way (steps common to the four
// records): the copies, the genre, the references; the visibility and the
// co-teaching origin as a new row has them where the format keeps none.
template <class TStocke>
void Lire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeService& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Visible = true;
  AArticle.EstIssuDeCoEnseignement = false;
  CopierChampsDepuisNet(ANet, AArticle);
  CopierChampsDepuisNet(ANet.Affichage, AArticle);
  const TypeNetServiceIdents& idents = ANet.Idents;
  CopierChampsDepuisNet(idents, AArticle);
  const bool estService = ANet.EstService;
  AArticle.GenreService = estService ? GS_Matiere : GS_SousMatiere;
  const uint32_t identClasse = idents.IdentClasse;
  const uint32_t identGroupe = idents.IdentGroupe;
  AArticle.NumeroSurMatiere = IdentVersNumero(Table(base, &TBaseXiTrv::XiSurMatiere), idents.IdentSurMatiere, false, 0,
                                              false, AErreur, proprietaire);
  AArticle.NumeroProfesseur = IdentVersNumero(Table(base, &TBaseXiTrv::XiProfesseur), idents.IdentProfesseur, true, 0,
                                              false, AErreur, proprietaire);
  AArticle.NumeroClasse = IdentVersNumero(Table(base, &TBaseXiTrv::XiClasse), identClasse, identGroupe == 0, 0, false,
                                          AErreur, proprietaire);
  AArticle.NumeroGroupe = IdentVersNumero(Table(base, &TBaseXiTrv::XiGroupe), identGroupe, identClasse == 0, 0, false,
                                          AErreur, proprietaire);
  AArticle.NumeroMatiere =
      IdentVersNumero(estService ? Table(base, &TBaseXiTrv::XiMatiere) : Table(base, &TBaseXiTrv::XiSousMatiere),
                      idents.IdentMatiere, true, 0, false, AErreur, proprietaire);
}

}  // namespace NetTableTrv_ServiceInterne

namespace NetTableTrv_Service {

bool EstIssuDeCoEnseignement(const TypeService& AService, TBaseXiTrv* ABase) {
  if (AService.GenreService == GS_Matiere || ABase == nullptr) return false;
  TXiService* services = ABase->XiService();
  TXiSousMatiere* sousMatieres = ABase->XiSousMatiere();
  TXiMatiere* matieres = ABase->XiMatiere();
  if (services == nullptr || sousMatieres == nullptr || matieres == nullptr) return false;
  try {
    const uint32_t numeroPere = services->GetNumeroDIdent(AService.IdentServicePere);
    if (numeroPere == 0) return false;
    TypeService pere;
    services->LireArticle(numeroPere, pere);
    if (!pere.EstEnCoEnseignement) return false;
    TypeSousMatiere sousMatiere;
    sousMatieres->LireArticle(AService.NumeroMatiere, sousMatiere);
    TypeMatiere matiere;
    matieres->LireArticle(pere.NumeroMatiere, matiere);
    return sousMatiere.Libelle == matiere.Libelle;
  } catch (const EExceptionArticleInexistant&) {
    // A row whose parent, sub-subject or subject is missing is loaded all
    // the same; it cannot be told to come from co-teaching.
    return false;
  }
}

}  // namespace NetTableTrv_Service

void TNetService::ConvertirDepuisNet(const TypeNetService& ANet, TypeService& AArticle, IPtr<IResultat>& AErreur,
                                     uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_ServiceInterne::Suppression(AGenre)) return;
  NetTableTrv_ServiceInterne::Lire(this, ANet, AArticle, AErreur);
}

void TNetService::ConvertirVersNet(const TypeService& AArticle, TypeNetService& ANet, IPtr<IResultat>& AErreur,
                                   uint32_t, uint8_t AGenre) {
  using namespace NetTableTrv_ServiceInterne;
  AErreur.reset();
  if (Suppression(AGenre)) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* proprietaire = GetXi();
  const bool estService = AArticle.GenreService == GS_Matiere;
  CopierChampsVersNet(AArticle, ANet);
  ANet.EstService = estService;
  CopierChampsVersNet(AArticle, ANet.Affichage);
  TypeNetServiceIdents idents{};
  CopierChampsVersNet(AArticle, idents);
  idents.IdentSurMatiere = NumeroVersIdent(Table(base, &TBaseXiTrv::XiSurMatiere), AArticle.NumeroSurMatiere, false, 0,
                                           false, AErreur, proprietaire);
  idents.IdentMatiere =
      NumeroVersIdent(estService ? Table(base, &TBaseXiTrv::XiMatiere) : Table(base, &TBaseXiTrv::XiSousMatiere),
                      AArticle.NumeroMatiere, true, 0, false, AErreur, proprietaire);
  idents.IdentProfesseur = NumeroVersIdent(Table(base, &TBaseXiTrv::XiProfesseur), AArticle.NumeroProfesseur, true, 0,
                                           false, AErreur, proprietaire);
  idents.IdentClasse = NumeroVersIdent(Table(base, &TBaseXiTrv::XiClasse), AArticle.NumeroClasse,
                                       AArticle.NumeroGroupe == 0, 0, false, AErreur, proprietaire);
  idents.IdentGroupe = NumeroVersIdent(Table(base, &TBaseXiTrv::XiGroupe), AArticle.NumeroGroupe,
                                       AArticle.NumeroClasse == 0, 0, false, AErreur, proprietaire);
  // The link to the administrative subject is no longer kept here.
  idents.IdentRelationMatiereMEFGEP = 0;
  ANet.Idents = idents;
}

void TNetServiceVLMAvantTarvik::ConvertirDepuisNet(const TypeNetServiceVLMAvantTarvik& ANet, TypeService& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t AGenre) {
  using namespace NetTableTrv_ServiceInterne;
  AErreur.reset();
  if (Suppression(AGenre)) return;
  Lire(this, ANet, AArticle, AErreur);
  AArticle.EstIssuDeCoEnseignement =
      NetTableTrv_Service::EstIssuDeCoEnseignement(AArticle, InstanciateurNetXiTrv::BaseXiTrvDeTable(this));
}

void TNetServiceVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetServiceVLMAvant11_0_0& ANet, TypeService& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t AGenre) {
  using namespace NetTableTrv_ServiceInterne;
  AErreur.reset();
  if (Suppression(AGenre)) return;
  Lire(this, ANet, AArticle, AErreur);
  AArticle.EstIssuDeCoEnseignement =
      NetTableTrv_Service::EstIssuDeCoEnseignement(AArticle, InstanciateurNetXiTrv::BaseXiTrvDeTable(this));
}

void TNetServiceTessarinVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetServiceTessarinVLMAvant11_0_0& ANet,
                                                           TypeService& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t AGenre) {
  using namespace NetTableTrv_ServiceInterne;
  AErreur.reset();
  if (Suppression(AGenre)) return;
  Lire(this, ANet, AArticle, AErreur);
  AArticle.EstIssuDeCoEnseignement =
      NetTableTrv_Service::EstIssuDeCoEnseignement(AArticle, InstanciateurNetXiTrv::BaseXiTrvDeTable(this));
}

void TNetServiceTessarinVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                            IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  const auto* stocke = static_cast<const TypeNetServiceTessarinVLMAvant11_0_0*>(AAdresseStocke);
  if (!stocke->SuppressionClient || !InstanciateurNetXiTrv::EstBaseTessarin(GetNetBase())) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  if (base == nullptr || base->RequetesSuppressionArticleTessarin() == nullptr) return;
  Chaine nomClasse;
  GetNomClasseTable(nomClasse);
  base->RequetesSuppressionArticleTessarin()->EnregistrerSuppression(nomClasse, ANumero);
}

TNetXi* TInstanciateurService::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetService>(),
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetServiceTessarinVLMAvant11_0_0>(),
                    TypeConditionTessarin::Tessarin),
       FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetServiceVLMAvant11_0_0>(), TypeConditionTessarin::NonTessarin),
       FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetServiceVLMAvantTarvik>())});
  // Read from every base whatever its version: the table is older than
  // every format still read.
  return Enregistrer(ANetBase, classe, TXiService::StaticClass(), u"SERVICE", u".SER", {});
}
