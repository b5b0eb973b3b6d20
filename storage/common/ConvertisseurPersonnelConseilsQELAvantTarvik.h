#pragma once
// The people of old timetable bases (below 20) who attend class councils
// without being teachers, the other participants and the council
// presidents, are staff members today. While such a base is read, each
// stored participant is turned into a staff member (found by his names or
// created with his civility, coordinates and function) and the converter
// records the translation old ident -> staff article number, which the old
// formats of the tables read later look up by the converter's name.
// The presidents' converter also gathers the old courses that convoked each
// president and, once the whole base is read, convokes the staff member to
// the council of each course.
// Owned by the base's converter dictionary; the base object is not owned.
// Main thread only.
#include <cstdint>

#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/I_Resultat.h"
#include "foundation/MappingCardinalEnsembleCardinal.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/Type_GenreFonctionPersonnel.h"

class TBaseXiTrv;
class TNetXi;
class TXiClientServeur_;

class TConvertisseurPersonnelConseilsQELAvantTarvik : public TTranslateurCardinal {
  MK_CLASSE(TConvertisseurPersonnelConseilsQELAvantTarvik);

 public:
  explicit TConvertisseurPersonnelConseilsQELAvantTarvik(TBaseXiTrv* ABaseXiTrv);

  // The staff member standing for the old participant AIdent: the first
  // call deletes the deletable built-in staff members (origins 1 to 5),
  // which old bases did not have; then the member of the same names is
  // kept, unless the converter refuses to reuse him, else a new member is
  // created (his name prefixed with "_" when a member of the same names
  // could not be reused), with the staff function of the text AFonction.
  // Service errors are swallowed: a participant whose member could not be
  // created has no translation.
  void ConvertirParticipant(uint32_t AIdent, const Chaine& ANom, uint32_t ANumeroCoordonnees, uint32_t ANumeroCivilite,
                            const Chaine& AFonction, const Chaine& APrenom);

  TBaseXiTrv* BaseXiTrv() const { return FBaseXiTrv; }

 protected:
  // The defaults of a new staff row for this kind of participant.
  virtual void InitialiserNouveauPersonnel(TypePersonnel& APersonnel) = 0;
  // The genre of the staff functions this converter creates.
  virtual TypeGenreFonctionPersonnel GenreFonctionCreee() const = 0;
  // Whether an existing staff member of the same names must not stand for
  // the participant.
  virtual bool PersonnelNonReutilisable(const TypePersonnel& APersonnel) const = 0;

 private:
  void SupprimerPersonnelsPredefinis();
  uint32_t NumeroFonction(const Chaine& AFonction);

  TBaseXiTrv* FBaseXiTrv;  // not owned
};

class TConvertisseurAutreParticipantConseilsQELAvantTarvik : public TConvertisseurPersonnelConseilsQELAvantTarvik {
  MK_CLASSE(TConvertisseurAutreParticipantConseilsQELAvantTarvik);

 public:
  using TConvertisseurPersonnelConseilsQELAvantTarvik::TConvertisseurPersonnelConseilsQELAvantTarvik;

  // The staff number of the old participant AIdentAncien, through the
  // converter registered under "C_Cvt_AutreParticipantConseilQELAvantTarvik"
  // in the dictionary of ANetXi's base; 0 without converter or translation.
  static uint32_t Translation(TNetXi* ANetXi, uint32_t AIdentAncien);

 protected:
  void InitialiserNouveauPersonnel(TypePersonnel& APersonnel) override;
  TypeGenreFonctionPersonnel GenreFonctionCreee() const override { return FP_Autre; }
  bool PersonnelNonReutilisable(const TypePersonnel& APersonnel) const override { return APersonnel.PresidentConseil; }
};

class TConvertisseurPresidentsConseilsQELAvantTarvik : public TConvertisseurPersonnelConseilsQELAvantTarvik,
                                                       public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurPresidentsConseilsQELAvantTarvik);

 public:
  explicit TConvertisseurPresidentsConseilsQELAvantTarvik(TBaseXiTrv* ABaseXiTrv);

  // The old course AIdentCours convoked the old president AIdentPresident;
  // ignored when either is 0.
  void AjouterCoursPresident(uint32_t AIdentPresident, uint32_t AIdentCours);
  // Convokes each translated president to the council of each of his
  // courses (service errors swallowed).
  void TraiterPostLecture() override;

  // The staff number of the old president AIdentAncien, through the
  // converter registered under "C_Cvt_PresidentConseilQELAvantTarvik" in the
  // dictionary of ANetXi's base; 0 without converter or translation.
  static uint32_t Translation(TNetXi* ANetXi, uint32_t AIdentAncien);
  // AjouterCoursPresident on that converter; nothing without one.
  static void AjouterCours(TNetXi* ANetXi, uint32_t AIdentPresident, uint32_t AIdentCours);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  void InitialiserNouveauPersonnel(TypePersonnel& APersonnel) override;
  TypeGenreFonctionPersonnel GenreFonctionCreee() const override { return FP_Direction; }
  bool PersonnelNonReutilisable(const TypePersonnel& APersonnel) const override { return !APersonnel.PresidentConseil; }

 private:
  MappingCardinalEnsembleCardinal FCoursDesPresidents;  // old president ident -> old course idents
};

namespace ConvertisseurPersonnelConseilsQELAvantTarvik {
inline constexpr char16_t cNomAutreParticipant[] = u"C_Cvt_AutreParticipantConseilQELAvantTarvik";
inline constexpr char16_t cNomPresident[] = u"C_Cvt_PresidentConseilQELAvantTarvik";

// The address of a participant as the formats below 16 kept it.
struct TypeAdresseParticipant {
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  uint32_t NumeroVille = 0;  // TXiVille, 0 for none
  uint32_t NumeroPays = 0;   // TXiPays, 0 for none
  Chaine EMail;
  Chaine Telephone;
  Chaine TelephonePortable;
  bool AvecSMS = false;
};

// The coordinates row of that address, created through IServiceCoordonnees;
// 0 (nothing created) when every text is empty, both numbers are 0 and SMS
// is not allowed. The service's errors propagate.
uint32_t CreerCoordonnees(TBaseXiTrv* ABaseXiTrv, const TypeAdresseParticipant& AAdresse);
// The civility of the stored ident (not required; a missing one is
// reported in AErreur), kept only when that civility has a name once
// trimmed; 0 otherwise.
uint32_t CiviliteNommee(TBaseXiTrv* ABaseXiTrv, uint32_t AIdentCivilite, IPtr<IResultat>& AErreur,
                        TXiClientServeur_* ATableProprietaire);
// An address with the town and country of the stored idents (not
// required; a missing one is reported in AErreur) and nothing else yet.
TypeAdresseParticipant AdresseVilleEtPays(TBaseXiTrv* ABaseXiTrv, uint32_t AIdentVille, uint32_t AIdentPays,
                                          IPtr<IResultat>& AErreur, TXiClientServeur_* ATableProprietaire);
// The converter registered under ANom in the dictionary of ANetXi's base;
// nil when none.
TConvertisseurPersonnelConseilsQELAvantTarvik* Convertisseur(TNetXi* ANetXi, const Chaine& ANom);
}  // namespace ConvertisseurPersonnelConseilsQELAvantTarvik
