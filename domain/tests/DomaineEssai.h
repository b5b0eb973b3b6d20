#pragma once
// What the domain layer's tests share: a test school base made current by
// number (and, on demand, loaded in the list of open bases), the clock fixed
// and the product layer's state fresh; a users base with a connected user;
// and plain rows made in memory.
//
// The test base has a school year from Monday 2025-09-01 to Friday
// 2026-07-03 (weeks 1 to 44, the grid week from Monday to Sunday).
#include <cstdint>
#include <memory>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "domain/Type_EnumereListe.h"
#include "platform/DateHeure.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/marks/Type_GenreService.h"

class TBaseXiUtilisateurs;
class IGestionUtilisateurConnecte;

// The current base ANumero during the object's life: the program-wide base
// object of that number, the current-base number set to it, the clock at
// AAujourdhui, the product layer's state fresh. With AChargee the base also
// stands in the list of open bases, its persistent base marked loaded.
// Everything is put back at the end.
class TBaseCouranteEssai {
 public:
  explicit TBaseCouranteEssai(int32_t ANumero = 0, bool AChargee = false,
                              TDateTime AAujourdhui = EncodeDate(2025, 10, 15));
  ~TBaseCouranteEssai();
  TBaseCouranteEssai(const TBaseCouranteEssai&) = delete;
  TBaseCouranteEssai& operator=(const TBaseCouranteEssai&) = delete;

  TBaseXiTrvEssai* operator->() const { return Base; }

  // Rows made plainly, each with an ident of its own; their numbers.
  uint32_t Eleve(const char16_t* ANom);
  uint32_t Classe(const char16_t* ANom, uint32_t ANiveau = 0, uint32_t AProfPrincipal = 0,
                  uint32_t AProfPrincipal2 = 0);
  uint32_t Groupe(const char16_t* ANom);
  // ATroisieme: the built-in third-year level.
  uint32_t Niveau(const char16_t* ALibelle, bool ATroisieme = false);
  uint32_t Professeur(const char16_t* ANom, uint32_t AAutorisation = 0);
  // The membership of a pupil in a class or group between the two dates.
  uint32_t Appartenance(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut,
                        TDateTime AFin);
  // A service of the subject (or sub-subject), class, group and teacher
  // given; its parent is the service APere, itself for 0, or the ident
  // AIdentPere when one is given (which may name no service).
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                   uint32_t AProfesseur, uint32_t APere, uint32_t AIdentPere = 0);

  int32_t Numero;
  TBaseXiTrvEssai* Base = nullptr;

 private:
  std::unique_ptr<TBaseXiTrvEssai> FBasePropre;
  std::vector<TBaseXiVlm*> FAnciennesBases;
  int32_t FAncienNumero;
};

// A users base registered program-wide with a connected-user manager over
// it, the current server profile set. The connected user is chosen with
// Connecter.
class TUtilisateurConnecteEssai {
 public:
  TUtilisateurConnecteEssai();
  ~TUtilisateurConnecteEssai();
  TUtilisateurConnecteEssai(const TUtilisateurConnecteEssai&) = delete;
  TUtilisateurConnecteEssai& operator=(const TUtilisateurConnecteEssai&) = delete;

  // A group holding exactly the right bits given.
  uint32_t Groupe(TypeGenreAutorisation AAutorisations, const std::vector<int32_t>& ADroits);
  // Every right bit 0 to 255.
  uint32_t GroupeToutesLesDroits(TypeGenreAutorisation AAutorisations);
  // A user of that login, in AGroupe (0: none) for the current profile.
  uint32_t Utilisateur(uint32_t AIdent, const char16_t* ALogin, uint32_t AGroupe);
  // The user's password set (stored upper-cased, as a user's is).
  void SetMotDePasse(uint32_t ANumero, const char16_t* AMotDePasse);
  // The manager's login record: the user of that ident.
  void Connecter(uint32_t AIdent);

  std::unique_ptr<TBaseXiUtilisateurs> Base;
  uint32_t Profil = 0;
  uint32_t AutreProfil = 0;
  IPtr<IGestionUtilisateurConnecte> Gestion;
};
