#pragma once
// The settings groups of the server kept in the parameter file:
//   PARAMETRESSERVICENT            the Windows-service connection to the main
//                                  server: ADRESSEIPSERVEUR, PORTTCPSERVEUR,
//                                  MOTDEPASSE (56 hexadecimal characters of
//                                  the scrambled 28-byte password);
//   PARAMETRESSERVICEWEBADMIN      the administration console: ADMINISTRABLE
//                                  ("1", only when true), PORTTCP;
//   PARAMETRESCONNEXIONCLIENTRICHE what rich clients outside the school are
//                                  told: DESIGNATION, ADRESSEEXTERNE,
//                                  PORTEXTERNE.
// Each group reads its element when it is created (the parameter file only,
// never a carried-over copy) and, at each change, writes the whole element
// again (format number 1, children in this order, any other child dropped)
// and saves the file. Main thread only.
#include <cstdint>

#include "foundation/I_PersistanceParametresApplicatif.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/ObjetInterfacable.h"

class IGestionParametresServiceNT : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3E7A9C21-5B64-4D0F-8E2A-91C7F4B6D803}"_guid;
  virtual Chaine GetAdresseIPServeur() = 0;
  virtual void SetAdresseIPServeur(const Chaine& AValeur) = 0;
  virtual Chaine GetPortTCPServeur() = 0;
  virtual void SetPortTCPServeur(const Chaine& AValeur) = 0;
  virtual TypeMotDePasseCrypte GetMotDePasse() = 0;
  virtual void SetMotDePasse(const TypeMotDePasseCrypte& AValeur) = 0;

 protected:
  ~IGestionParametresServiceNT() = default;
};

class IGestionParametresServiceWebAdmin : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A4D2F6E8-1C3B-4F57-9B0D-6E2A8C4F1D79}"_guid;
  virtual Chaine GetPortTCP() = 0;
  virtual void SetPortTCP(const Chaine& AValeur) = 0;
  virtual bool GetAdministrable() = 0;
  virtual void SetAdministrable(bool AValeur) = 0;

 protected:
  ~IGestionParametresServiceWebAdmin() = default;
};

class IParametresConnexionClientRiche : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{775B58F9-BC3A-4E94-81D9-DFD51DC819D3}"_guid;
  virtual Chaine GetDesignation() = 0;
  virtual void SetDesignation(const Chaine& AValeur) = 0;
  virtual Chaine GetAdresseExterne() = 0;
  virtual void SetAdresseExterne(const Chaine& AValeur) = 0;
  virtual Chaine GetPortExterne() = 0;
  virtual void SetPortExterne(const Chaine& AValeur) = 0;

 protected:
  ~IParametresConnexionClientRiche() = default;
};

class TParametresServiceNTServeurHttp : public TObjetInterfacable, public IGestionParametresServiceNT {
  MK_CLASSE(TParametresServiceNTServeurHttp);

 public:
  // A missing or malformed MOTDEPASSE leaves the empty password and is
  // reported (IncidentsConfiguration), without its text.
  explicit TParametresServiceNTServeurHttp(const IPtr<IPersistanceParametresApplicatif>& APersistance);
  Chaine GetAdresseIPServeur() override { return FAdresseIPServeur; }
  void SetAdresseIPServeur(const Chaine& AValeur) override;
  Chaine GetPortTCPServeur() override { return FPortTCPServeur; }
  void SetPortTCPServeur(const Chaine& AValeur) override;
  TypeMotDePasseCrypte GetMotDePasse() override { return FMotDePasse; }
  void SetMotDePasse(const TypeMotDePasseCrypte& AValeur) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void Lire();
  void Ecrire();

  IPtr<IPersistanceParametresApplicatif> FPersistance;
  Chaine FAdresseIPServeur;
  Chaine FPortTCPServeur;
  TypeMotDePasseCrypte FMotDePasse;
};

class TParametresServiceWebAdmin : public TObjetInterfacable, public IGestionParametresServiceWebAdmin {
  MK_CLASSE(TParametresServiceWebAdmin);

 public:
  explicit TParametresServiceWebAdmin(const IPtr<IPersistanceParametresApplicatif>& APersistance);
  Chaine GetPortTCP() override { return FPortTCP; }
  void SetPortTCP(const Chaine& AValeur) override;
  bool GetAdministrable() override { return FAdministrable; }
  void SetAdministrable(bool AValeur) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void Lire();
  void Ecrire();

  IPtr<IPersistanceParametresApplicatif> FPersistance;
  bool FAdministrable = false;
  Chaine FPortTCP;
};

class TParametresConnexionClientRiche : public TObjetInterfacable, public IParametresConnexionClientRiche {
  MK_CLASSE(TParametresConnexionClientRiche);

 public:
  explicit TParametresConnexionClientRiche(const IPtr<IPersistanceParametresApplicatif>& APersistance);
  Chaine GetDesignation() override { return FDesignation; }
  void SetDesignation(const Chaine& AValeur) override;
  Chaine GetAdresseExterne() override { return FAdresseExterne; }
  void SetAdresseExterne(const Chaine& AValeur) override;
  Chaine GetPortExterne() override { return FPortExterne; }
  void SetPortExterne(const Chaine& AValeur) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void Lire();
  void Ecrire();

  IPtr<IPersistanceParametresApplicatif> FPersistance;
  Chaine FDesignation;
  Chaine FAdresseExterne;
  Chaine FPortExterne;
};

// The folder under which the main server's copies of yesterday's journals
// must go: "RACINE" of the group "PARAMETRESTRANSFERTLOGHIER", trimmed
// (read only, never written); empty when unset or without persistence.
Chaine LireRacineTransfertsLogHier(IPersistanceParametresApplicatif* APersistance);
