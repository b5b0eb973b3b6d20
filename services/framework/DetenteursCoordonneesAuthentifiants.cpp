#include "services/framework/DetenteursCoordonneesAuthentifiants.h"

#include "foundation/LoginCrypte.h"
#include "queries/Requetes_Authentifiant.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"

void ModifierCoordonneesDetenues(TXiCoordonnees& ACoordonnees, IServiceCoordonnees& AService,
                                 uint32_t& ANumeroCoordonnees,
                                 const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
                                 const std::function<void(TypeCoordonnees&)>& ANouveau,
                                 const std::function<void()>& AEcrire) {
  if (ACoordonnees.ArticleExiste(ANumeroCoordonnees)) {
    AExistant(AService, ANumeroCoordonnees);
    return;
  }
  TypeCoordonnees record;
  ACoordonnees.InitialiserArticle(record);
  ANouveau(record);
  AService.CreerSurModele(record, ANumeroCoordonnees);
  AEcrire();
}

void ModifierEmailDetenu(TXiCoordonnees& ACoordonnees, IServiceCoordonnees& AService, uint32_t& ANumeroCoordonnees,
                         const Chaine& AEmail, bool ACorrDefautEmailAutorise, const std::function<void()>& AEcrire) {
  if (!ACoordonnees.ArticleExiste(ANumeroCoordonnees)) {
    TypeCoordonnees record;
    ACoordonnees.InitialiserArticle(record);
    AService.CreerSurModele(record, ANumeroCoordonnees);
    AEcrire();
  }
  AService.ModifierEmail(ANumeroCoordonnees, AEmail, ACorrDefautEmailAutorise);
}

void ModifierNumeroPortable(IServiceCoordonnees& AService, const TXiCoordonnees& ACoordonnees,
                            uint32_t ANumeroCoordonnees, const Chaine& ANumero) {
  TypeCoordonnees stocke;
  ACoordonnees.LireArticle(ANumeroCoordonnees, stocke);
  AService.ModifierTelephonePortable(ANumeroCoordonnees, {stocke.TelephonePortable.Indicatif, ANumero});
}

void ModifierIndicatifPortable(IServiceCoordonnees& AService, const TXiCoordonnees& ACoordonnees,
                               uint32_t ANumeroCoordonnees, const Chaine& AIndicatif) {
  TypeCoordonnees stocke;
  ACoordonnees.LireArticle(ANumeroCoordonnees, stocke);
  AService.ModifierTelephonePortable(ANumeroCoordonnees, {AIndicatif, stocke.TelephonePortable.Numero});
}

uint32_t CreerAuthentifiantInitial(IServiceAuthentifiant& AService, TRequetesAuthentifiant& ARequetes,
                                   TypeGenreAuthentifiant AGenre, const Chaine& ANom, const Chaine& APrenom) {
  TypeAuthentifiant authentifiant;
  ARequetes.Authentifiants()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = ARequetes.GenreConnexion();
  // A login no credential of the genre holds, the person's own included:
  // the one he holds stays while the new one is made (the credentials
  // service re-equips him before it deletes the old one).
  ARequetes.GenererIdentifiant(ANom, APrenom, AGenre, 0, authentifiant.Login);
  ARequetes.MotDePasseInitial(AGenre, authentifiant.MotDePasse);
  uint32_t numero = 0;
  AService.Creer(authentifiant, numero);
  return numero;
}

void ModifierLoginCASDetenu(IServiceAuthentifiant& AService, TRequetesAuthentifiant& ARequetes,
                            uint32_t& ANumeroAuthentifiantCAS, const TypeLoginCrypte& ALogin,
                            const std::function<void()>& AEcrire) {
  TXiAuthentifiant& table = *ARequetes.Authentifiants();
  if (table.ArticleExiste(ANumeroAuthentifiantCAS)) {
    AService.ModifierLoginEnHexa(ANumeroAuthentifiantCAS, ALogin.EnHexa());
    return;
  }
  TypeAuthentifiant authentifiant;
  table.InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = GAut_CAS;
  authentifiant.GenreConnexion = ARequetes.GenreConnexion();
  authentifiant.Login = ALogin;
  AService.Creer(authentifiant, ANumeroAuthentifiantCAS);
  AEcrire();
}

IPtr<IResultat> TableauAuthentifiantsDetenteurs(TXiClientServeur_& ADetenteurs, TOpenArray<uint32_t> ANumeros,
                                                TypeOptionOperationTableau AOption,
                                                const std::function<void(uint32_t)>& AChangement) {
  return TServiceLocal::OperationTableau(GenreTableau::Modification, Comptage::Succes, ADetenteurs, ANumeros, AOption,
                                         AChangement);
}

TChangementAuthentifiantsDetenus::TChangementAuthentifiantsDetenus(IServiceAuthentifiant& AService,
                                                                   TXiAuthentifiant& AAuthentifiants)
    : FService(AService), FAuthentifiants(AAuthentifiants) {}

void TChangementAuthentifiantsDetenus::Changer(uint32_t AStocke, uint32_t AModele,
                                               const std::function<uint32_t()>& AChampApres) {
  FService.FaireSurChangement(AStocke, AModele);
  const uint32_t reequipe = AChampApres();
  if (reequipe != AStocke && reequipe != AModele && FAuthentifiants.ArticleExiste(reequipe))
    FDelaisses.push_back(reequipe);
}

void TChangementAuthentifiantsDetenus::SupprimerDelaisses() {
  for (const uint32_t numero : FDelaisses)
    if (FAuthentifiants.ArticleExiste(numero) && FAuthentifiants.NbReferencements(numero) == 0)
      FService.Supprimer(numero);
  FDelaisses.clear();
}
