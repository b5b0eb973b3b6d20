#pragma once
// A users base made by the program's instanciator (3.0.1.1 "VIRAMEL"), its
// registrations made for its own version, with small creators of rows
// through the tables (the stored tables give the idents), the users-base
// stream written and read back in memory, and hex helpers.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/CreateurBaseUtilisateurs.h"
#include "tables/users/NetBaseUtilisateurs.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

std::string HexUTI(const std::vector<uint8_t>& AOctets);
std::vector<uint8_t> OctetsUTI(const std::string& AHex);
// The string of the stored layout: signed 32-bit byte count, UTF-8 bytes.
std::string HexChaineUTI(const std::string& AUtf8);
// The error tree, messages joined by "|".
std::string ArbreUTI(const IPtr<IResultat>& AErreur);

class TContexteUTI {
 public:
  // AVersionDonnees empty: the declared version.
  explicit TContexteUTI(const TypeVersion& AVersionDonnees = TypeVersion());
  ~TContexteUTI();
  TContexteUTI(const TContexteUTI&) = delete;
  TContexteUTI& operator=(const TContexteUTI&) = delete;

  uint32_t CreerLiveEdu(const char16_t* AEmail);
  uint32_t CreerUtilisateur(const char16_t* ANom, const char16_t* ALogin, uint32_t ALiveEdu = 0);
  uint32_t CreerGroupe(const char16_t* ANom, TypeGenreAutorisation AAutorisations, uint32_t ALiveEdu = 0);
  uint32_t CreerProfil(const char16_t* ANom, const char16_t* APort);
  uint32_t CreerAffectation(uint32_t AUtilisateur, uint32_t AProfil, uint32_t AGroupe);

  // The whole base, then (AEtatProfils) the profiles' state block.
  std::vector<uint8_t> EcrireFlux(bool AEtatProfils = false);
  // The base read from the stream's start, then (AEtatProfils) the state
  // block; the read errors that did not stop the read in AErreur.
  void LireFlux(const std::vector<uint8_t>& AOctets, IPtr<IResultat>& AErreur, bool AEtatProfils = false);

  // "ident:name" of each user in ascending article number, blank-separated.
  std::string Utilisateurs() const;

  IPtr<TCreateurBaseUtilisateurs> Instanciateur;
  TBaseXiUtilisateurs* BaseXi = nullptr;
  TNetBaseUtilisateurs* Base = nullptr;
};
