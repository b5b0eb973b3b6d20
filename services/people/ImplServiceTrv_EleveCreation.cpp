#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Chaines.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_Palier.h"

void TServiceEleve::Creer(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TypeEleve eleve;
    Xi().InitialiserArticle(eleve);
    eleve.Nom = Trim(ANom);
    eleve.Prenom = Trim(APrenom);
    eleve.InfoNaissance.Date = ADateNaissance;
    AssurerAuthentifiants(eleve);
    const uint32_t numero = Creation(Xi(), eleve);
    RattacherHistorique(numero, eleve.Nom, ADateNaissance, eleve.Prenom);
    if (base.XiInfosBrevetEleve()->NumeroInfosBrevetP3(numero) == 0) {
      uint32_t infos = 0;
      Service<IServiceInfosBrevetEleve>()->Creer(numero, base.XiPalier()->NumeroPalierP3(), 0, infos);
    }
    ANumeroCree = numero;
  });
}

void TServiceEleve::CreerDansClasse(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance,
                                    uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    base.XiClasse()->VerifierArticleExiste(ANumeroClasse, true);
    uint32_t numero = 0;
    Creer(ANom, APrenom, ADateNaissance, numero);
    if (ANumeroClasse != 0) {
      const TParametresAnnee& annee = *base.ParametresAnnee();
      Service<IServiceRelationRessourceEleve>()->AffecterEleveALaClasse(numero, ANumeroClasse, annee.GetPremiereDate(),
                                                                        annee.GetDerniereDate());
    }
    ANumeroCree = numero;
  });
}

void TServiceEleve::CreerDelegue(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateNaissance,
                                 uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  // A delegate represents a class: without one there is nothing to create.
  BaseTrv().XiClasse()->VerifierArticleExiste(ANumeroClasse, false);
  DansTransaction([&] {
    uint32_t numero = 0;
    CreerDansClasse(ANom, APrenom, ADateNaissance, ANumeroClasse, numero);
    ModificationChampSansControle(Xi(), numero, &TypeEleve::EstDelegue, Boolean(true));
    ANumeroCree = numero;
  });
}

void TServiceEleve::CreerSurModeleAvecCoordonnees(TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction([&] {
    uint32_t numero = 0;
    Creer(AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date, numero);
    TypeEleve cree;
    Xi().LireArticle(numero, cree);
    AEleve.NumeroAuthentifiant = cree.NumeroAuthentifiant;
    AEleve.NumeroAuthentifiantENT = cree.NumeroAuthentifiantENT;
    Service<IServiceCoordonnees>()->CreerSurModele(ACoordonnees, AEleve.NumeroCoordonnees);
    ModifierSurModele(numero, AEleve, true, false);
    ANumeroCree = numero;
  });
}

void TServiceEleve::ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve, bool ATenterDeRestaurer,
                                      bool AGererSortieEtablissement) {
  DansTransaction([&] {
    TypeEleve stocke;
    Xi().LireArticle(ANumeroEleve, stocke);
    // Credentials change only through their own methods.
    if (AEleve.NumeroAuthentifiant != stocke.NumeroAuthentifiant ||
        AEleve.NumeroAuthentifiantENT != stocke.NumeroAuthentifiantENT ||
        AEleve.NumeroAuthentifiantCAS != stocke.NumeroAuthentifiantCAS)
      throw EArgumentInvalide(u"Modification illicite");
    Service<IServiceCoordonnees>()->FaireSurChangement(stocke.NumeroCoordonnees, AEleve.NumeroCoordonnees, true);
    if (ATenterDeRestaurer) RattacherHistorique(ANumeroEleve, AEleve.Nom, AEleve.InfoNaissance.Date, AEleve.Prenom);
    AEleve.Ident = stocke.Ident;
    Ecriture(Xi(), ANumeroEleve, AEleve);
    if (!AGererSortieEtablissement) return;
    TDateTime limite = AEleve.ScolariteActive.DateFinScolarite;
    if (limite == 0) limite = BaseTrv().ParametresAnnee()->GetDerniereDate();
    const TDateTime sortie = AEleve.DateSortieEtablissement;
    if (sortie != 0 && sortie < limite)
      Service<IServiceEleve>()->TtSurSortieEtablissement(ANumeroEleve, sortie, true);
    else
      Service<IServiceEleve>()->ModifierMotifDeSortie(ANumeroEleve, 0);
  });
}

namespace {

// The contact record of the pupil replaced by ACoordonnees when he has one,
// else created from it; AEleve then points to it.
void RemplacerCoordonnees(TServiceLocal& AService, const TypeEleve& AStocke, TypeEleve& AEleve,
                          TypeCoordonnees& ACoordonnees) {
  if (AService.BaseTrv().XiCoordonnees()->ArticleExiste(AStocke.NumeroCoordonnees)) {
    AService.ServiceListeBase<IServiceCoordonnees>()->ModifierSurModele(AStocke.NumeroCoordonnees, ACoordonnees);
    AEleve.NumeroCoordonnees = AStocke.NumeroCoordonnees;
  } else {
    AService.Service<IServiceCoordonnees>()->CreerSurModele(ACoordonnees, AEleve.NumeroCoordonnees);
  }
}

}  // namespace

void TServiceEleve::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve,
                                                     TypeCoordonnees& ACoordonnees, bool ATenterDeRestaurer,
                                                     bool AGererSortieEtablissement) {
  DansTransaction([&] {
    TypeEleve stocke;
    Xi().LireArticle(ANumeroEleve, stocke);
    RemplacerCoordonnees(*this, stocke, AEleve, ACoordonnees);
    ModifierSurModele(ANumeroEleve, AEleve, ATenterDeRestaurer, AGererSortieEtablissement);
  });
}

void TServiceEleve::ModifierSurModeleAvecCoordonneesEtAuthentifiants(
    uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
    TypeAuthentifiant& AAuthentifiantCAS, TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDateAuthentifiant,
    bool ATenterDeRestaurer, bool AGererSortieEtablissement) {
  DansTransaction([&] {
    TypeEleve stocke;
    Xi().LireArticle(ANumeroEleve, stocke);
    RemplacerCoordonnees(*this, stocke, AEleve, ACoordonnees);
    ModifierAuthentifiantPropre(ANumeroEleve, AAuthentifiant, AActualiserDateAuthentifiant);
    Xi().LireArticle(ANumeroEleve, stocke);
    AEleve.NumeroAuthentifiant = stocke.NumeroAuthentifiant;
    ModifierAuthentifiantENT(ANumeroEleve, AAuthentifiantENT, AActualiserDateAuthentifiant);
    // The ENT step deletes the pupil's CAS credential: the CAS number is read
    // after it, and a credential it removed is not modified.
    Xi().LireArticle(ANumeroEleve, stocke);
    AEleve.NumeroAuthentifiantENT = stocke.NumeroAuthentifiantENT;
    if (stocke.NumeroAuthentifiantCAS != 0)
      ModifierAuthentifiantCAS(ANumeroEleve, AAuthentifiantCAS, AActualiserDateAuthentifiant);
    Xi().LireArticle(ANumeroEleve, stocke);
    AEleve.NumeroAuthentifiantCAS = stocke.NumeroAuthentifiantCAS;
    ModifierSurModele(ANumeroEleve, AEleve, ATenterDeRestaurer, AGererSortieEtablissement);
  });
}

void TServiceEleve::ModifierNom(uint32_t ANumeroEleve, const Chaine& ANom) {
  DansTransaction([&] {
    TypeEleve eleve;
    Xi().LireArticle(ANumeroEleve, eleve);
    eleve.Nom = Trim(ANom);
    RattacherHistorique(ANumeroEleve, eleve.Nom, eleve.InfoNaissance.Date, eleve.Prenom);
    Ecriture(Xi(), ANumeroEleve, eleve);
  });
}

void TServiceEleve::ModifierPrenom(uint32_t ANumeroEleve, const Chaine& APrenom) {
  DansTransaction([&] {
    TypeEleve eleve;
    Xi().LireArticle(ANumeroEleve, eleve);
    eleve.Prenom = Trim(APrenom);
    RattacherHistorique(ANumeroEleve, eleve.Nom, eleve.InfoNaissance.Date, eleve.Prenom);
    Ecriture(Xi(), ANumeroEleve, eleve);
  });
}

void TServiceEleve::ModifierPrenom2(uint32_t ANumeroEleve, const Chaine& APrenom2) {
  ModificationChampSansControle(Xi(), ANumeroEleve, &TypeEleve::Prenom2, Trim(APrenom2));
}

void TServiceEleve::ModifierPrenom3(uint32_t ANumeroEleve, const Chaine& APrenom3) {
  ModificationChampSansControle(Xi(), ANumeroEleve, &TypeEleve::Prenom3, Trim(APrenom3));
}

void TServiceEleve::ModifierDateNaissance(uint32_t ANumeroEleve, TDateTime ADateNaissance) {
  DansTransaction([&] {
    TypeEleve eleve;
    Xi().LireArticle(ANumeroEleve, eleve);
    eleve.InfoNaissance.Date = ADateNaissance;
    RattacherHistorique(ANumeroEleve, eleve.Nom, ADateNaissance, eleve.Prenom);
    Ecriture(Xi(), ANumeroEleve, eleve);
  });
}

void TServiceEleve::ReintegrerLesAnciensEleves(TOpenArray<uint32_t> ATableauElevesHistoriques,
                                               TypeOptionOperationTableau AOption) {
  TXiEleveHistorique& historiques = *BaseTrv().XiEleveHistorique();
  // The creation finds the historic pupil again by his identity and takes
  // his history; the array's partial result is not returned.
  OperationTableau(GenreTableau::Suppression, Comptage::Succes, historiques, ATableauElevesHistoriques, AOption,
                   [&](uint32_t AHistorique) {
                     TypeEleveHistorique ancien;
                     if (!historiques.TryLireArticle(AHistorique, ancien)) return;
                     uint32_t numero = 0;
                     Creer(ancien.Nom, ancien.Prenom, ancien.DateDeNaissance, numero);
                   });
}
