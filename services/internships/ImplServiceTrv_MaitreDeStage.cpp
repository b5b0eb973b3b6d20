#include "services/internships/ImplServiceTrv_MaitreDeStage.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

MK_DEFINIR_CLASSE(TServiceMaitreDeStage, TServiceLocal, nullptr)

TServiceMaitreDeStage::TServiceMaitreDeStage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                             TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceMaitreDeStage::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceMaitreDeStage, cMasqueClientsTrvEtVlm);
}

TXiMaitreDeStage& TServiceMaitreDeStage::Xi() const { return *BaseTrv().XiMaitreDeStage(); }

TypeMaitreDeStage TServiceMaitreDeStage::Lire(uint32_t ANumeroMaitreDeStage) const {
  TypeMaitreDeStage maitre;
  Xi().LireArticle(ANumeroMaitreDeStage, maitre);
  return maitre;
}

// ---- Creation

void TServiceMaitreDeStage::CreerAvecInfosCompletAuthDefaut(const Chaine& ANom, const Chaine& APrenoms,
                                                            uint32_t ANumeroCivilite,
                                                            uint32_t ANumeroFonctionEntreprise,
                                                            uint32_t ANumeroEntreprise, bool ADestinataireBulletin,
                                                            bool ADestinataireLettre, TypeCoordonnees& ACoordonnees,
                                                            uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction([&] {
    TypeMaitreDeStage maitre;
    Xi().InitialiserArticle(maitre);
    maitre.Nom = ANom;
    maitre.Prenoms = APrenoms;
    maitre.NumeroCivilite = ANumeroCivilite;
    maitre.NumeroFonctionEntreprise = ANumeroFonctionEntreprise;
    maitre.NumeroEntreprise = ANumeroEntreprise;
    maitre.DestinataireBulletin = ADestinataireBulletin;
    maitre.DestinataireLettre = ADestinataireLettre;
    Service<IServiceCoordonnees>()->CreerSurModele(ACoordonnees, maitre.NumeroCoordonnees);
    CompleterAuthentifiants(maitre);
    ANumeroCree = Creation<TypeMaitreDeStage>(Xi(), maitre);
  });
}

void TServiceMaitreDeStage::Creer(uint32_t ANumeroEntreprise, const Chaine& ANom, const Chaine& APrenoms,
                                  uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction([&] {
    TypeMaitreDeStage maitre;
    Xi().InitialiserArticle(maitre);
    maitre.NumeroEntreprise = ANumeroEntreprise;
    maitre.Nom = ANom;
    maitre.Prenoms = APrenoms;
    CompleterAuthentifiants(maitre);
    ANumeroCree = Creation<TypeMaitreDeStage>(Xi(), maitre);
  });
}

// ---- Whole-row changes

void TServiceMaitreDeStage::ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroMaitreDeStage,
                                                                            TypeMaitreDeStage& AMaitreDeStage,
                                                                            TypeCoordonnees& ACoordonnees,
                                                                            TypeAuthentifiant& AAuthentifiant, bool) {
  DansTransaction([&] {
    const TypeMaitreDeStage stocke = Lire(ANumeroMaitreDeStage);
    const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
    if (BaseTrv().XiAuthentifiant()->ArticleExiste(stocke.NumeroAuthentifiant)) {
      // The change date is refreshed whatever the caller asks: a credential
      // replaced whole is a new one for its holder.
      authentifiants->Modifier(stocke.NumeroAuthentifiant, AAuthentifiant, true);
      AMaitreDeStage.NumeroAuthentifiant = stocke.NumeroAuthentifiant;
    } else {
      authentifiants->Creer(AAuthentifiant, AMaitreDeStage.NumeroAuthentifiant);
    }
    ModifierSurModeleAvecCoordonnees(ANumeroMaitreDeStage, AMaitreDeStage, ACoordonnees);
  });
}

void TServiceMaitreDeStage::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroMaitreDeStage,
                                                             TypeMaitreDeStage& AMaitreDeStage,
                                                             TypeCoordonnees& ACoordonnees) {
  DansTransaction([&] {
    const TypeMaitreDeStage stocke = Lire(ANumeroMaitreDeStage);
    const IPtr<IServiceCoordonnees> coordonnees = Service<IServiceCoordonnees>();
    if (BaseTrv().XiCoordonnees()->ArticleExiste(stocke.NumeroCoordonnees)) {
      coordonnees->ModifierSurModele(stocke.NumeroCoordonnees, ACoordonnees);
      AMaitreDeStage.NumeroCoordonnees = stocke.NumeroCoordonnees;
    } else {
      coordonnees->CreerSurModele(ACoordonnees, AMaitreDeStage.NumeroCoordonnees);
    }
    AppliquerModele(ANumeroMaitreDeStage, AMaitreDeStage);
  });
}

void TServiceMaitreDeStage::AppliquerModele(uint32_t ANumeroMaitreDeStage, TypeMaitreDeStage& AMaitreDeStage) {
  DansTransaction([&] {
    const TypeMaitreDeStage stocke = Lire(ANumeroMaitreDeStage);
    TXiAuthentifiant& table = *BaseTrv().XiAuthentifiant();
    Service<IServiceCoordonnees>()->FaireSurChangement(stocke.NumeroCoordonnees, AMaitreDeStage.NumeroCoordonnees,
                                                       true);
    // A credential someone else holds is refused there ("Modification
    // impossible"); the one the master held goes.
    const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
    TChangementAuthentifiantsDetenus changement(*authentifiants, table);
    if (table.ArticleExiste(AMaitreDeStage.NumeroAuthentifiant))
      changement.Changer(stocke.NumeroAuthentifiant, AMaitreDeStage.NumeroAuthentifiant,
                         [&] { return Lire(ANumeroMaitreDeStage).NumeroAuthentifiant; });
    // A model without a live CAS credential keeps the one he has.
    if (table.ArticleExiste(AMaitreDeStage.NumeroAuthentifiantCAS) ||
        !table.ArticleExiste(stocke.NumeroAuthentifiantCAS))
      changement.Changer(stocke.NumeroAuthentifiantCAS, AMaitreDeStage.NumeroAuthentifiantCAS,
                         [&] { return Lire(ANumeroMaitreDeStage).NumeroAuthentifiantCAS; });
    else
      AMaitreDeStage.NumeroAuthentifiantCAS = stocke.NumeroAuthentifiantCAS;
    AMaitreDeStage.Ident = stocke.Ident;
    Ecriture(Xi(), ANumeroMaitreDeStage, AMaitreDeStage);
    changement.SupprimerDelaisses();
  });
}

// ---- Contact fields

void TServiceMaitreDeStage::ModifierCoordonnee(uint32_t ANumeroMaitreDeStage,
                                               const std::function<void(IServiceCoordonnees&, uint32_t)>& AModifier,
                                               const std::function<void(TypeCoordonnees&)>& ARemplir) {
  TypeMaitreDeStage maitre = Lire(ANumeroMaitreDeStage);
  DansTransaction([&] {
    ModifierCoordonneesDetenues(*BaseTrv().XiCoordonnees(), *Service<IServiceCoordonnees>(), maitre.NumeroCoordonnees,
                                AModifier, ARemplir, [&] { Ecriture(Xi(), ANumeroMaitreDeStage, maitre); });
  });
}

void TServiceMaitreDeStage::ModifierEmail(uint32_t ANumeroMaitreDeStage, const Chaine& AEmail) {
  TypeMaitreDeStage maitre = Lire(ANumeroMaitreDeStage);
  DansTransaction([&] {
    ModifierEmailDetenu(*BaseTrv().XiCoordonnees(), *Service<IServiceCoordonnees>(), maitre.NumeroCoordonnees, AEmail,
                        true, [&] { Ecriture(Xi(), ANumeroMaitreDeStage, maitre); });
  });
}

void TServiceMaitreDeStage::ModifierTelFixe(uint32_t ANumeroMaitreDeStage, const Chaine& ATelFixe) {
  ModifierCoordonnee(
      ANumeroMaitreDeStage, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierTelephoneFixe(N, ATelFixe); },
      [&](TypeCoordonnees& C) { C.TelephoneFixe = ATelFixe; });
}

void TServiceMaitreDeStage::ModifierTelPort(uint32_t ANumeroMaitreDeStage, const Chaine& ATelPort) {
  const TXiCoordonnees& table = *BaseTrv().XiCoordonnees();
  ModifierCoordonnee(
      ANumeroMaitreDeStage, [&](IServiceCoordonnees& S, uint32_t N) { ModifierNumeroPortable(S, table, N, ATelPort); },
      [&](TypeCoordonnees& C) { C.TelephonePortable.Numero = ATelPort; });
}

void TServiceMaitreDeStage::ModifierIndicatif(uint32_t ANumeroMaitreDeStage, const Chaine& AIndicatif) {
  const TXiCoordonnees& table = *BaseTrv().XiCoordonnees();
  ModifierCoordonnee(
      ANumeroMaitreDeStage,
      [&](IServiceCoordonnees& S, uint32_t N) { ModifierIndicatifPortable(S, table, N, AIndicatif); },
      [&](TypeCoordonnees& C) { C.TelephonePortable.Indicatif = AIndicatif; });
}

void TServiceMaitreDeStage::ModifierNumeroFax(uint32_t ANumeroMaitreDeStage, const Chaine& ANumeroFax) {
  ModifierCoordonnee(
      ANumeroMaitreDeStage, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAutreTelephone(N, ANumeroFax); },
      [&](TypeCoordonnees& C) { C.AutreTelephone = ANumeroFax; });
}

void TServiceMaitreDeStage::ModifierSMSAutorise(uint32_t ANumeroMaitreDeStage, bool ASMSAutorise) {
  ModifierCoordonnee(
      ANumeroMaitreDeStage, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierSMSAutorise(N, ASMSAutorise); },
      [&](TypeCoordonnees& C) { C.SMSAutorise = ASMSAutorise; });
}

void TServiceMaitreDeStage::ModifierDestMail(uint32_t ANumeroMaitreDeStage, bool AEmailAutorise) {
  ModifierCoordonnee(
      ANumeroMaitreDeStage, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierEmailAutorise(N, AEmailAutorise); },
      [&](TypeCoordonnees& C) { C.EmailAutorise = AEmailAutorise; });
}

// ---- Deletion

void TServiceMaitreDeStage::Supprimer(uint32_t ANumeroMaitreDeStage) {
  const uint32_t n = ANumeroMaitreDeStage;
  Verifier(&Xi(), n, Controle::Supprimable);
  const TypeMaitreDeStage maitre = Lire(n);
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    const IPtr<IServiceStatsUtilisateurInternet> statistiques = Service<IServiceStatsUtilisateurInternet>();
    for (const uint32_t ligne :
         base.XiStatsUtilisateurInternet()->GetStatsDUtilisateur(Espace_Entreprise, n).VersTableau())
      statistiques->Supprimer(ligne);
    Service<IServiceRelationStageMaitreDeStage>()->SupprimerTableau(
        base.XiRelationStageMaitreDeStage()->NumerosRelationsDeMaitreDeStage(n), OOT_AnnulerSiErreur);
    Service<IServiceLettreEnvoyee>()->GererSuppressionCibleOuDestinataire(GIM_MaitreDeStage, n);
    Service<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(GIM_MaitreDeStage, n);
    Service<IServiceInternetRelationActualitePublic>()->SupprimerTableau(
        base.XiInternetRelationActualitePublic()->GetRelationsDePublic(n, InternetPublic_MaitreDeStage).VersTableau(),
        OOT_AnnulerSiErreur);

    if (!Xi().Supprimer(n)) LeverResultatArticleParDefaut(&Xi());
    if (base.XiCoordonnees()->ArticleExiste(maitre.NumeroCoordonnees))
      Service<IServiceCoordonnees>()->Supprimer(maitre.NumeroCoordonnees);
    // His credentials are his alone: once nothing refers to them, their rows
    // go through their table (the credentials service would look for a
    // holder to re-equip).
    TXiAuthentifiant& authentifiants = *base.XiAuthentifiant();
    for (const uint32_t authentifiant :
         {maitre.NumeroAuthentifiant, maitre.NumeroAuthentifiantCAS, maitre.NumeroAuthentifiantENT})
      if (authentifiants.ArticleExiste(authentifiant) && !authentifiants.Supprimer(authentifiant))
        LeverResultatArticleParDefaut(&authentifiants);
  });
}

bool TServiceMaitreDeStage::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceMaitreDeStage, IServiceMaitreDeStage>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_MaitreDeStage_Operations.inc"
