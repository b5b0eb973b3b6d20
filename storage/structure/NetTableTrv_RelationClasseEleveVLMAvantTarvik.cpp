#include "storage/structure/NetTableTrv_RelationClasseEleveVLMAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/people/TableTrv_EleveHistorique.h"

MK_DEFINIR_CLASSE(TNetRelationClasseEleveVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationClasseEleveVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationClasseEleveVLMAvantTarvik, TNetXiTrv, nullptr)

namespace {

// The class of stored ident AIdent, moved to the class history while the
// base was read, recreated under that ident with its name and level; its
// history row goes. 0 when it did not go to the history or cannot come back.
uint32_t NetTableTrvRelationClasseEleveClasseRessuscitee(TNetXiTrv* ANetXi, uint32_t AIdent) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  auto* separation = dynamic_cast<TConvertisseurClasseHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, u"SeparationClasseHistoriqueVLM"));
  if (separation == nullptr || base->XiClasse() == nullptr || base->XiClasseHistorique() == nullptr) return 0;
  const TConvertisseurRessourceHistorique::TPair historique = separation->TranslaterHistorique(AIdent);
  if (!historique.Historique) return 0;
  IPtr<IResultat> ignoree;
  const uint32_t numeroHistorique =
      IdentVersNumero(base->XiClasseHistorique(), historique.Numero, false, 0, false, ignoree, ANetXi->GetXi());
  TypeClasseHistorique ancienne;
  if (numeroHistorique == 0 || !base->XiClasseHistorique()->TryLireArticle(numeroHistorique, ancienne)) return 0;
  try {
    TypeClasse classe;
    base->XiClasse()->InitialiserArticle(classe);
    classe.Ident = AIdent;
    classe.Nom = ancienne.Nom;
    classe.NumeroNiveau = separation->NumeroNiveau(AIdent);
    const uint32_t numero = base->XiClasse()->CreerArticle(classe);
    if (numero == 0) return 0;
    if (AIdent > base->XiClasse()->DernierIdent()) base->XiClasse()->SetDernierIdent(AIdent);
    base->XiClasseHistorique()->Supprimer(numeroHistorique);
    separation->ModifierTranslationHistorique(AIdent, AIdent, false);
    return numero;
  } catch (const Exception&) {
    // The membership is refused below with its message.
    return 0;
  }
}

// The same for a pupil, with the names and birth date of its history row
// and the birth details its converter recorded.
uint32_t NetTableTrvRelationClasseEleveEleveRessuscite(TNetXiTrv* ANetXi, uint32_t AIdent) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  auto* separation = dynamic_cast<TConvertisseurEleveHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, u"SeparationEleveHistoriqueVLM"));
  if (separation == nullptr || base->XiEleve() == nullptr || base->XiEleveHistorique() == nullptr) return 0;
  const TConvertisseurRessourceHistorique::TPair historique = separation->TranslaterHistorique(AIdent);
  if (!historique.Historique) return 0;
  IPtr<IResultat> ignoree;
  const uint32_t numeroHistorique =
      IdentVersNumero(base->XiEleveHistorique(), historique.Numero, false, 0, false, ignoree, ANetXi->GetXi());
  TypeEleveHistorique ancien;
  if (numeroHistorique == 0 || !base->XiEleveHistorique()->TryLireArticle(numeroHistorique, ancien)) return 0;
  try {
    const TypeInfosEleveHistorique infos = separation->InfosEleve(AIdent);
    TypeEleve eleve;
    base->XiEleve()->InitialiserArticle(eleve);
    eleve.Ident = AIdent;
    eleve.Nom = ancien.Nom;
    eleve.Prenom = ancien.Prenom;
    eleve.InfoNaissance.Date = ancien.DateDeNaissance;
    eleve.InfoNaissance.NumeroVilleNaissance = infos.NumeroVille;
    eleve.InfoNaissance.NumeroPaysNaissance = infos.NumeroPays;
    eleve.InfoNaissance.NumeroPaysNat = infos.NumeroPaysNat;
    eleve.InfoNaissance.Sexe = infos.Sexe;
    const uint32_t numero = base->XiEleve()->CreerArticle(eleve);
    if (numero == 0) return 0;
    if (AIdent > base->XiEleve()->DernierIdent()) base->XiEleve()->SetDernierIdent(AIdent);
    base->XiEleveHistorique()->Supprimer(numeroHistorique);
    separation->ModifierTranslationHistorique(AIdent, AIdent, false);
    return numero;
  } catch (const Exception&) {
    // The membership is refused below with its message.
    return 0;
  }
}

// The reference of AIdent in ATable; with ARessusciter, a reference that
// does not translate is brought back from the history or refuses the
// record with AMessage.
uint32_t NetTableTrvRelationClasseEleveReference(TNetXiTrv* ANetXi, TXiClientServeur_* ATable, uint32_t AIdent,
                                                 bool ARessusciter, uint32_t (*ARamener)(TNetXiTrv*, uint32_t),
                                                 const TResourceString& AMessage, IPtr<IResultat>& AErreur) {
  if (!ARessusciter) return IdentVersNumero(ATable, AIdent, true, 0, false, AErreur, ANetXi->GetXi());
  // A reference brought back is no error: the failure is kept aside.
  IPtr<IResultat> erreur;
  uint32_t numero = IdentVersNumero(ATable, AIdent, true, 0, false, erreur, ANetXi->GetXi());
  if (numero == 0) numero = ARamener(ANetXi, AIdent);
  if (numero == 0) throw EExceptionDeserialisationArticle(NouvelleErreur(LoadResString(AMessage)));
  return numero;
}

}  // namespace

namespace NetTableTrv_RelationClasseEleveVLMAvantTarvik {

void CreerAppartenance(TNetXiTrv* ANetXi, TypeGenreRessource AGenre, const TypeAppartenanceAncienne& AAncienne,
                       bool ARessusciter, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* ressources =
      AGenre == TypeGenreRessource::Classe ? static_cast<TXiClientServeur_*>(base->XiClasse()) : base->XiGroupe();
  const uint32_t ressource = NetTableTrvRelationClasseEleveReference(
      ANetXi, ressources, AAncienne.IdentRessource, ARessusciter, &NetTableTrvRelationClasseEleveClasseRessuscitee,
      rsStockageRelationClasseEleveClasseInvalide, AErreur);
  const uint32_t eleve = NetTableTrvRelationClasseEleveReference(
      ANetXi, base->XiEleve(), AAncienne.IdentEleve, ARessusciter, &NetTableTrvRelationClasseEleveEleveRessuscite,
      rsStockageRelationClasseEleveEleveInvalide, AErreur);
  TXiRelationRessourceEleve* relations = base->XiRelationRessourceEleve();
  if (relations == nullptr) throw EListError(LoadResString(rsElementIntrouvable));
  if (relations->GetNumeroRelation(AGenre, ressource, eleve, AAncienne.DateFin) != 0) return;
  try {
    IPtr<IServiceRelationRessourceEleveTrv> service;
    ServiceTrv_RelationRessourceEleve::ServiceRelationRessourceEleveTrv(base->Services(), service);
    uint32_t numero = 0;
    service->CreerAvecDates(ressource, AGenre, eleve, AAncienne.DateDebut, AAncienne.DateFin, numero);
  } catch (const Exception&) {
    // A membership the service refuses (a reference left at 0, overlapping
    // dates) is lost; the reading goes on.
  }
}

}  // namespace NetTableTrv_RelationClasseEleveVLMAvantTarvik

namespace {

template <class TStocke>
NetTableTrv_RelationClasseEleveVLMAvantTarvik::TypeAppartenanceAncienne NetTableTrvRelationClasseEleveLire(
    const TStocke& ANet) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  NetTableTrv_RelationClasseEleveVLMAvantTarvik::TypeAppartenanceAncienne ancienne;
  ancienne.IdentRessource = LireNonAligne<uint32_t>(octets + offsetof(TStocke, IdentClasse));
  ancienne.IdentEleve = LireNonAligne<uint32_t>(octets + offsetof(TStocke, IdentEleve));
  ancienne.DateDebut = LireNonAligne<TDateTime>(octets + offsetof(TStocke, DateDebut));
  ancienne.DateFin = LireNonAligne<TDateTime>(octets + offsetof(TStocke, DateFin));
  return ancienne;
}

}  // namespace

void TNetRelationClasseEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationClasseEleveVLMAvant11_0_0& ANet,
                                                               TypeRelationRessourceEleve&, IPtr<IResultat>& AErreur,
                                                               uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClasseEleveVLMAvantTarvik::CreerAppartenance(
      this, TypeGenreRessource::Classe, NetTableTrvRelationClasseEleveLire(ANet), true, AErreur);
}

void TNetRelationClasseEleveVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetRelationClasseEleveVLMAvant12_0_0& ANet,
                                                               TypeRelationRessourceEleve&, IPtr<IResultat>& AErreur,
                                                               uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClasseEleveVLMAvantTarvik::CreerAppartenance(
      this, TypeGenreRessource::Classe, NetTableTrvRelationClasseEleveLire(ANet), true, AErreur);
}

void TNetRelationClasseEleveVLMAvantTarvik::ConvertirDepuisNet(const TypeNetRelationClasseEleveVLMAvantTarvik& ANet,
                                                               TypeRelationRessourceEleve&, IPtr<IResultat>& AErreur,
                                                               uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClasseEleveVLMAvantTarvik::CreerAppartenance(
      this, TypeGenreRessource::Classe, NetTableTrvRelationClasseEleveLire(ANet), false, AErreur);
}

TNetXi* TInstanciateurRelationClasseEleveVLMAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr,
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationClasseEleveVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationClasseEleveVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationClasseEleveVLMAvantTarvik>())});
  if (classe == nullptr) return nullptr;
  return Enregistrer(ANetBase, classe, nullptr, u"RELATIONCLASSEELEVEVLMAVANTTARVIK", u".RCE", {});
}
