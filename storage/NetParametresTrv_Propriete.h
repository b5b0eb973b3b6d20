#pragma once
// The stored group "PROP" of the school base: the properties of the base
// (period dates, the record of operation 2, last modification dates, the
// identity card, the origin of the base, identifier and counter, name, and
// the volume that holds the base file).
//
// The property block holds the identifier, the counter, the name, the
// modification dates and the origin flags; the group keeps, for the base's
// whole life, the values the block has no place for (the pair of dates, the
// record of operation 2, the identity card text, the establishment entries
// of the origin record and the volume's description), so that a base read
// and written again keeps them. Older layouts of both products are read.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include <array>
#include <vector>

#include "storage/NetParametresBaseTrv.h"

class TParametresPropriete;

// The record of operation 2, stored and read back unchanged.
struct TypeEnregistrementProprieteOp2 {
  std::array<Boolean, 10> Drapeaux{};
  uint32_t Cardinal1 = 0;
  int32_t Entier1 = 0;
  int32_t Entier2 = 0;
  uint32_t Cardinal2 = 0;
  uint32_t Cardinal3 = 0;
};

// One establishment of the origin record.
struct TypeInfosEtablissementSconet {
  Chaine FNumeroRNESconet;
  int32_t FAnneeScolaireSconet = 0;
  uint32_t FIdentEtab = 0;
};

class TNetParametresPropriete : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresPropriete);

 public:
  TNetParametresPropriete(TNetBase* ANetBase, TParametresPropriete* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  void SetPeriodeDates(TDateTime APremiereDate, TDateTime ASecondeDate);
  TDateTime GetPremiereDatePeriode() const { return FPeriodeDates[0]; }
  TDateTime GetSecondeDatePeriode() const { return FPeriodeDates[1]; }
  const TypeEnregistrementProprieteOp2& GetEnregistrementOp2() const { return FEnregistrementOp2; }
  void SetEnregistrementOp2(const TypeEnregistrementProprieteOp2& AValeur) { FEnregistrementOp2 = AValeur; }
  const Chaine& GetCarteIdentite() const { return FCarteIdentite; }
  const std::vector<TypeInfosEtablissementSconet>& GetEtablissementsSconet() const { return FEtablissementsSconet; }
  void SetEtablissementsSconet(const std::vector<TypeInfosEtablissementSconet>& AValeur) {
    FEtablissementsSconet = AValeur;
  }
  int32_t GetTypeLecteur() const { return FTypeLecteur; }
  const Chaine& GetNomSystemeFichiers() const { return FNomSystemeFichiers; }
  uint32_t GetDrapeauxSystemeFichiers() const { return FDrapeauxSystemeFichiers; }

 private:
  void LireAncienVLM(IFormatter* AFormatter);
  void LireAncienQEL(IFormatter* AFormatter);
  void LireVolume(IFormatter* AFormatter);
  // The identity card of the loaded base, dates 0 while the base's
  // identifier is masked (operation 13).
  void ReconstruireCarteIdentite();
  // The volume of the base file, when its name is a full path.
  void RafraichirVolume();

  TParametresPropriete* FBloc;  // not owned
  std::array<TDateTime, 2> FPeriodeDates{};
  TypeEnregistrementProprieteOp2 FEnregistrementOp2;
  Chaine FCarteIdentite;
  std::vector<TypeInfosEtablissementSconet> FEtablissementsSconet;
  int32_t FTypeLecteur = 0;
  Chaine FNomSystemeFichiers;
  uint32_t FDrapeauxSystemeFichiers = 0;
};
