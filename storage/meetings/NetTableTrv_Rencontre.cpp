#include "storage/meetings/NetTableTrv_Rencontre.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_COPIES_STOCKEES(TypeNetRencontre, TypeRencontre);

namespace {

constexpr uint8_t NetTableTrvRencontreNbEtats = static_cast<uint8_t>(TypeEtatCours::APoser) + 1;
constexpr uint8_t NetTableTrvRencontreNbVoeux = static_cast<uint8_t>(TypeVoeuRencontre::PasRencontre) + 1;

// The fields both formats share.
struct NetTableTrvRencontreChamps {
  uint32_t Ident, IdentSessionRencontre, IdentEleve, IdentClasse, IdentProfesseur, Place, Duree;
  uint8_t Etat;
  uint32_t MeilleurePlace;
  int32_t NonUrgence;
  uint8_t VoeuEleve, VoeuProfesseur;
  bool EstIndispensable, CreationManuelle;
};

void NetTableTrvRencontreCopier(TNetXiTrv* ANetXi, const NetTableTrvRencontreChamps& AChamps, TypeRencontre& AArticle,
                                IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  auto* xi = ANetXi->GetXi();
  AArticle.Ident = AChamps.Ident;
  AArticle.NumeroSessionRencontre =
      IdentVersNumero(base->XiSessionRencontre(), AChamps.IdentSessionRencontre, true, 0, false, AErreur, xi);
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AChamps.IdentEleve, true, 0, false, AErreur, xi);
  AArticle.NumeroClasse = IdentVersNumero(base->XiClasse(), AChamps.IdentClasse, true, 0, false, AErreur, xi);
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), AChamps.IdentProfesseur, true, 0, false, AErreur, xi);
  // Worked out by the meetings' calculation, not stored.
  AArticle.RaisonEchec = 0;
  AArticle.EstExtraite = false;
  AArticle.Place = AChamps.Place;
  AArticle.Duree = AChamps.Duree;
  AArticle.MeilleurePlace = AChamps.MeilleurePlace;
  AArticle.NonUrgence = AChamps.NonUrgence;
  AArticle.Etat =
      static_cast<TypeEtatCours>(ValeurEnumerationStockee(ANetXi, AErreur, AChamps.Etat, NetTableTrvRencontreNbEtats, u"Etat"));
  AArticle.VoeuEleve = static_cast<TypeVoeuRencontre>(
      ValeurEnumerationStockee(ANetXi, AErreur, AChamps.VoeuEleve, NetTableTrvRencontreNbVoeux, u"VoeuEleve"));
  AArticle.VoeuProfesseur = static_cast<TypeVoeuRencontre>(ValeurEnumerationStockee(
      ANetXi, AErreur, AChamps.VoeuProfesseur, NetTableTrvRencontreNbVoeux, u"VoeuProfesseur"));
  AArticle.EstIndispensable = AChamps.EstIndispensable;
  AArticle.CreationManuelle = AChamps.CreationManuelle;
}

}  // namespace

MK_DEFINIR_CLASSE(TConvertisseurRencontreMatiereQELAvantTarvik, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TNetRencontre, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRencontreQELAvantTarvik, TNetXiTrv, nullptr)

TConvertisseurRencontreMatiereQELAvantTarvik::TConvertisseurRencontreMatiereQELAvantTarvik(TBaseXiTrv* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

bool TConvertisseurRencontreMatiereQELAvantTarvik::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurRencontreMatiereQELAvantTarvik, IConvertisseurPostLecture>(this, AIID,
                                                                                                      AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConvertisseurRencontreMatiereQELAvantTarvik::AjouterRelation(
    uint32_t AIdent, const TypeNouvelleRelationRencontreMatiere& ARelation) {
  FRelations.insert_or_assign(AIdent, ARelation);
}

void TConvertisseurRencontreMatiereQELAvantTarvik::TraiterPostLecture() {
  if (FBaseXi == nullptr) return;
  TXiRencontre* rencontres = FBaseXi->XiRencontre();
  TXiRelationRencontreMatiere* relations = FBaseXi->XiRelationRencontreMatiere();
  if (rencontres == nullptr || relations == nullptr) return;
  for (const auto& [ident, nouvelle] : FRelations) {
    const uint32_t numeroRencontre = rencontres->GetNumeroDIdent(ident);
    if (numeroRencontre == 0) continue;
    // One meeting at a time: a link that cannot be made leaves the meeting
    // without subject, the others are still linked.
    try {
      TypeRelationRencontreMatiere relation{};
      relations->InitialiserArticle(&relation);
      relation.NumeroRencontre = numeroRencontre;
      relation.NumeroMatiere = nouvelle.NumeroMatiere;
      relation.NumeroMatiereUtilisateur = nouvelle.NumeroMatiereUtilisateur;
      IPtr<IServiceRelationRencontreMatiere> service;
      ServiceTrv_RelationRencontreMatiere::ServiceRelationRencontreMatiere(FBaseXi->Services(), service);
      uint32_t numeroCree = 0;
      service->CreerSurModele(relation, numeroCree);
    } catch (const std::exception&) {
    }
  }
}

void TNetRencontre::ConvertirDepuisNet(const TypeNetRencontre& ANet, TypeRencontre& AArticle, IPtr<IResultat>& AErreur,
                                       uint8_t) {
  AErreur.reset();
  // The stored room is no longer used.
  NetTableTrvRencontreCopier(this,
                             {ANet.Ident, ANet.IdentSessionRencontre, ANet.IdentEleve, ANet.IdentClasse,
                              ANet.IdentProfesseur, ANet.Place, ANet.Duree, ANet.Etat, ANet.MeilleurePlace,
                              ANet.NonUrgence, ANet.VoeuEleve, ANet.VoeuProfesseur, ANet.EstIndispensable,
                              ANet.CreationManuelle},
                             AArticle, AErreur);
}

void TNetRencontre::ConvertirVersNet(const TypeRencontre& AArticle, TypeNetRencontre& ANet, IPtr<IResultat>& AErreur,
                                     uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  ANet = TypeNetRencontre{};
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSessionRencontre =
      NumeroVersIdent(base->XiSessionRencontre(), AArticle.NumeroSessionRencontre, true, 0, false, AErreur, GetXi());
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentClasse = NumeroVersIdent(base->XiClasse(), AArticle.NumeroClasse, true, 0, false, AErreur, GetXi());
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, true, 0, false, AErreur, GetXi());
  ANet.IdentSalle = 0;
  ANet.Etat = static_cast<uint8_t>(AArticle.Etat);
  ANet.VoeuEleve = static_cast<uint8_t>(AArticle.VoeuEleve);
  ANet.VoeuProfesseur = static_cast<uint8_t>(AArticle.VoeuProfesseur);
}

void TNetRencontreQELAvantTarvik::ConvertirDepuisNet(const TypeNetRencontreQELAvantTarvik& ANet,
                                                     TypeRencontre& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvRencontreCopier(this,
                             {ANet.Ident, ANet.IdentSessionRencontre, ANet.IdentEleve, ANet.IdentClasse,
                              ANet.IdentProfesseur, ANet.Place, ANet.Duree, ANet.Etat, ANet.MeilleurePlace,
                              ANet.NonUrgence, ANet.VoeuEleve, ANet.VoeuProfesseur, ANet.EstIndispensable,
                              ANet.CreationManuelle},
                             AArticle, AErreur);
  NoterMatiere(TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv()), ANet.Ident, ANet.MatiereModifieeParUtilisateur,
               ANet.IdentMatiere);
}

void TNetRencontreQELAvantTarvik::NoterMatiere(TBaseXiTrv* ABaseXi, uint32_t AIdent,
                                               bool AMatiereModifieeParUtilisateur, uint32_t AIdentMatiere) {
  if (ABaseXi == nullptr || ABaseXi->XiMatiere() == nullptr) return;
  // An unknown subject: the meeting simply gets no subject link.
  const uint32_t matiere = ABaseXi->XiMatiere()->GetNumeroDIdent(AIdentMatiere);
  if (matiere == 0) return;
  const TypeNouvelleRelationRencontreMatiere relation{matiere, AMatiereModifieeParUtilisateur ? matiere : 0};
  auto* convertisseur = dynamic_cast<TConvertisseurRencontreMatiereQELAvantTarvik*>(
      ConvertisseursNetXiTrv::Convertisseur(this, NetTableTrv_Rencontre::cConvertisseurRencontreMatiere));
  if (convertisseur != nullptr) convertisseur->AjouterRelation(AIdent, relation);
}

TNetXi* TInstanciateurRencontre::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRencontre>(),
                                           {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetRencontreQELAvantTarvik>())});
  TNetXi* netXi = EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                              TXiRencontre::StaticClass(), u"RENCONTRE",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
  if (netXi != nullptr && classe == ClasseNetXi<TNetRencontreQELAvantTarvik>())
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, NetTableTrv_Rencontre::cConvertisseurRencontreMatiere,
                                               new TConvertisseurRencontreMatiereQELAvantTarvik(BaseXiTrv(ANetBase)));
  return netXi;
}
