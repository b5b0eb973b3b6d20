#pragma once
// The application information objects. TInformationApplication keeps what
// its creator gives; TInformationApplicationJV is this program's own: the
// product "VIRAMEL", version 21.0.0.15, year 2011, with its version texts.
// Created free-when-unreferenced; read-only once built, so any thread may
// read them.
#include <cstdint>

#include "foundation/I_InformationApplicationJV.h"
#include "foundation/ObjetInterfacable.h"

// The country setting belongs to the calculator parameters, in a layer above
// this one, which installs its reader at start. Without one, the setting's
// default applies: "fr".
using TLecteurCodePays = Chaine (*)();
void InstallerLecteurCodePays(TLecteurCodePays ALecteur);

// This program's version: 21.0.0.15, named "VIRAMEL".
TypeVersion VersionProgramme();

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
  MK_CLASSE(TInformationApplication);

 public:
  // Kind code 9, no product; the country read from its setting now.
  TInformationApplication(const Chaine& ANomApplication, const TypeVersion& AVersion);

  uint8_t GetGenre() override;
  void GetVersion(TypeVersion& AVersion) override;
  Chaine GetNomProduit() override;
  Chaine GetNomLong() override;
  Chaine GetNomCommercial() override;
  void GetTexteVersion(const TypeVersion& AVersion, int32_t ANombreNumeros, const Chaine& APrefixe,
                       Chaine& ATexte) override;
  Chaine GetNomApplication() override;
  Chaine GetCode() override;
  Chaine GetMillesime() override;
  Chaine GetPays() override;
  TypeProduitMorvaneKelsa GetProduit() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  uint8_t FGenre = 9;
  TypeVersion FVersion;
  Chaine FNomProduit;
  Chaine FNomLong;
  Chaine FNomCommercial;
  Chaine FMillesime;
  Chaine FNomApplication;
  Chaine FCode;
  Chaine FPays;
  TypeProduitMorvaneKelsa FProduit = PMK_NONASSIGNE;
};

class TInformationApplicationJV : public TInformationApplication, public virtual IInformationApplicationJV {
  MK_CLASSE(TInformationApplicationJV);

 public:
  // The server creates it with "VIRAMEL", 4, "VIRAMEL  .net" and "RUROVERA".
  TInformationApplicationJV(const Chaine& ANomProduit, uint8_t AGenre, const Chaine& ANomLong, const Chaine& ACode);

  // The complete text without ".net" nor "VS"; APrefixe is not shown.
  void GetTexteVersion(const TypeVersion& AVersion, int32_t ANombreNumeros, const Chaine& APrefixe,
                       Chaine& ATexte) override;
  void GetTexteVersionComplet(const TypeVersion& AVersion, bool AAvecNet, int32_t ANombreNumeros, bool AAvecVS,
                              Chaine& ATexte) override;
  void GetTitre(int32_t ANombreNumeros, bool AAvecVS, bool AAvecNet, Chaine& ATexte) override;
  void GetMillesimeVersion(const TypeVersion& AVersion, Chaine& ATexte) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
