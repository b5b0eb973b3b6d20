#pragma once
// A small school for the CAS sign-on's tests: users of every kind with
// postal codes, homonyms and CAS logins, standing as the current base
// number 0; the stand-ins of the six user services (TServicesCasEssai),
// which note every ModifierLoginCAS with the login in clear
// ("Professeur.ModifierLoginCAS 3 JDUPONT") and record it on the user, as
// the main server would; the ENT
// settings (CAS on, connector password "MotDePasse12", authorised
// connector 127.0.0.2, cipher on) and a publication that publishes every
// space.
//
//   who                      kind       postal code  CAS login   own login
//   DUPONT Jean              teacher    75001        -           jdupont
//   MARTIN Paul              teacher    13001        -           pmartin
//   BERNARD Luc              teacher    75001        LBERNARD    lbernard
//   LEFÈVRE Anne-Marie       teacher    -            -           alefevre
//   DOUBLE Max               teacher    -            MDOUBLE     mdouble
//   DOUBLE Max               parent     -            MDOUBLE     mdouble
//   PETIT Marie              parent     33000        -           mpetit
//   DURAND Jean              parent     75001        -           jdurand
//   DURAND Jean              parent     69001        -           jdurand2
//   DURAND Jean              parent     69001        -           jdurand3
//   ZOLA Émile               pupil      75005        -           ezola      born 12/03/2008
//   ZOLA Émile               pupil      75005        -           ezola2     born 01/09/2007
//   ROUX Claire              staff      44000        -           croux
//   MOREAU Henri             tutor      (company 59000)          hmoreau
//   GARNIER Louis            inspector  67000        -           lgarnier
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/tests/DomaineEssai.h"
#include "foundation/Interface.h"
#include "tables/people/TableTrv_Authentifiant.h"

class TBaseXiVlm;
class TParametresENT;
class TPublicationEspacesEssai;
class TListeProxiesServicesInvocables;

// The stand-ins of the six user services of a base, for the object's life:
// each ModifierLoginCAS is noted with the login in clear and recorded on
// the user as a new CAS credential.
class TServicesCasEssai {
 public:
  explicit TServicesCasEssai(TBaseXiVlm* ABase);
  ~TServicesCasEssai();
  TServicesCasEssai(const TServicesCasEssai&) = delete;
  TServicesCasEssai& operator=(const TServicesCasEssai&) = delete;

  std::vector<std::string> Appels() const;
  // The calls fail (raise) from now on, or no longer.
  void Refuser(bool ARefuser);

  struct TEtat;

 private:
  TBaseXiVlm* FBase;
  std::shared_ptr<TEtat> FEtat;
  std::unique_ptr<TListeProxiesServicesInvocables> FListe;
};

class TEcoleCasEssai {
 public:
  // APublication: registers a publication of its own (the test space server
  // has one already).
  explicit TEcoleCasEssai(bool APublication = true);
  ~TEcoleCasEssai();
  TEcoleCasEssai(const TEcoleCasEssai&) = delete;
  TEcoleCasEssai& operator=(const TEcoleCasEssai&) = delete;

  // The ModifierLoginCAS calls noted, in order.
  std::vector<std::string> Appels() const { return Services->Appels(); }
  // The calls of the services fail (raise) from now on, or no longer.
  void RefuserAppels(bool ARefuser) { Services->Refuser(ARefuser); }

  TBaseCouranteEssai B;
  uint32_t Dupont = 0, Martin = 0, Bernard = 0, Lefevre = 0, DoubleProfesseur = 0;
  uint32_t DoubleParent = 0, Petit = 0, DurandParis = 0, DurandLyon = 0, DurandLyon2 = 0;
  uint32_t Zola = 0, ZolaAine = 0, Roux = 0, Moreau = 0, Garnier = 0;
  IPtr<TParametresENT> Parametres;
  IPtr<TPublicationEspacesEssai> Publication;
  std::unique_ptr<TServicesCasEssai> Services;

 private:
  uint32_t Authentifiant(const char16_t* ALogin, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion);
  uint32_t Coordonnees(const char16_t* ACodePostal);
};
