#pragma once
// A small school to log in to, shared by the login's tests and by the test
// space server (tools/ServeurEspacesEssai --ecole): one user of each kind
// that the login and its refusals need, each with a mixed-case password,
// and the publication of the spaces' tabs. It stands as the current base
// number 0 while it lives, with the request registry of that base.
//
//   login      password   space        outcome
//   dupont     Secret12   teachers     logs in (profile with web access)
//   durand     Autre34    teachers     no web access: "Acces" G = 2
//   zola       Eleve56    pupils       logs in
//   martin     Parent78   parents      logs in (guardian of zola)
//   seul       Seul90     parents      no pupil: "Acces" G = 5
//   hugo       Inspe12    academy      no teacher in his disciplines: G = 3
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "domain/tests/DomaineEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/TypeGenreEspace.h"

class TGestionnaireRequetesHttp;

class TEcoleConnexionEssai {
 public:
  // ASaisies: the teachers' space publishes its lesson-book and absence
  // input tabs (without them a light connection is refused) and the
  // progressions' tab.
  explicit TEcoleConnexionEssai(bool ASaisies = true);
  ~TEcoleConnexionEssai();
  TEcoleConnexionEssai(const TEcoleConnexionEssai&) = delete;
  TEcoleConnexionEssai& operator=(const TEcoleConnexionEssai&) = delete;

  TGestionnaireRequetesHttp* Registre() const { return FRegistre.get(); }
  void Publier(TypeGenreEspace AEspace, std::initializer_list<TypeGenreOngletInternet> AOnglets);

  TBaseCouranteEssai B;
  uint32_t Professeur = 0, ProfesseurSansWeb = 0, Eleve = 0, Responsable = 0, ResponsableSeul = 0, Inspecteur = 0;

 private:
  uint32_t Authentifiant(const char16_t* ALogin, const char16_t* AMotDePasse, TypeGenreConnexion AConnexion);
  uint32_t Prof(const char16_t* ANom, const char16_t* ALogin, const char16_t* AMotDePasse, bool AWeb);
  uint32_t EleveAvecLogin(const char16_t* ANom, const char16_t* ALogin, const char16_t* AMotDePasse);
  uint32_t ResponsableAvecLogin(const char16_t* ANom, const char16_t* ALogin, const char16_t* AMotDePasse);
  uint32_t InspecteurAvecLogin(const char16_t* ANom, const char16_t* ALogin, const char16_t* AMotDePasse);
  void Lien(uint32_t AEleve, uint32_t AResponsable);
  uint32_t Noeud(uint32_t APere, const char16_t* ANom, uint32_t AIndice);

  std::unique_ptr<TGestionnaireRequetesHttp> FRegistre;
};
