#pragma once
// The grading periods: the six predefined ones (three trimesters, two
// semesters, the whole year), which the table protects, and those the school
// defines (mock exams, periods outside the scheme). Labels are unique; each
// predefined or example origin (1 to 9) at most once. The initial-articles
// manager registers the predefined periods as protected, as main periods and
// by kind; the dates of a predefined period come from the school-year block,
// whatever its own dates hold. Finders never raise. Main thread only.
#include <array>
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/marks/Type_GenreOrientation.h"
#include "tables/marks/Type_PeriodeDeNotation.h"

class TArticlesProteges;
class TParametresAnnee;

enum TypeOrigineCreationPeriodeNotation : uint8_t {
  OCPN_Utilisateur,
  OCPN_Pre_Trimestre1,
  OCPN_Pre_Trimestre2,
  OCPN_Pre_Trimestre3,
  OCPN_Pre_Semestre1,
  OCPN_Pre_Semestre2,
  OCPN_Pre_Annuelle,
  OCPN_Expl_BacBlanc,
  OCPN_Expl_BrevetBlanc,
  OCPN_Expl_HorsPeriode
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationPeriodeNotation, u"OCPN_Utilisateur", u"OCPN_Pre_Trimestre1",
                        u"OCPN_Pre_Trimestre2", u"OCPN_Pre_Trimestre3", u"OCPN_Pre_Semestre1",
                        u"OCPN_Pre_Semestre2", u"OCPN_Pre_Annuelle", u"OCPN_Expl_BacBlanc",
                        u"OCPN_Expl_BrevetBlanc", u"OCPN_Expl_HorsPeriode");

struct TypePeriodeNotation {
  uint32_t Ident;
  TypeOrigineCreationPeriodeNotation OrigineCreation;
  Chaine Libelle;
  Chaine Abreviation;
  TypePeriodeDeNotation InfosPeriodeNotation;
  Boolean Modifiable;
  // Used for every origin other than 1 to 6.
  TDateTime DateDebut;
  TDateTime DateFin;
};
MK_TYPEINFO_RECORD(TypePeriodeNotation, MK_CHAMP(TypePeriodeNotation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePeriodeNotation, OrigineCreation, &TypeInfo_TypeOrigineCreationPeriodeNotation),
                   MK_CHAMP(TypePeriodeNotation, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypePeriodeNotation, Abreviation, &TypeInfo_String),
                   MK_CHAMP(TypePeriodeNotation, InfosPeriodeNotation, &TypeInfo_TypePeriodeDeNotation),
                   MK_CHAMP(TypePeriodeNotation, Modifiable, &TypeInfo_Boolean),
                   MK_CHAMP(TypePeriodeNotation, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypePeriodeNotation, DateFin, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypePeriodeNotation);

class TXiPeriodeNotation_Base : public TXiClientServeur<TypePeriodeNotation> {
  MK_CLASSE(TXiPeriodeNotation_Base);

 public:
  explicit TXiPeriodeNotation_Base(TParametresAnnee* AParametresAnnee);

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypePeriodeNotation& AArticle) = 0;

  TParametresAnnee* FParametresAnnee;
  TIndexComparaison<TypePeriodeNotation>* FIndexLibelle;                // unique
  TIndexComparaison<TypePeriodeNotation>* FIndexNonModifiableLibelle;   // !Modifiable, Libelle
  TIndexComparaison<TypePeriodeNotation>* FIndexInfosPeriodeNotation;  // non-unique
  TIndexComparaison<TypePeriodeNotation>* FIndexOrigineCreation;       // conditional: origins 1 to 9
  TIndexComparaison<TypePeriodeNotation>* FIndexModifiableLibelle;     // Modifiable, Libelle
};

class TXiPeriodeNotation : public TXiPeriodeNotation_Base {
  MK_CLASSE(TXiPeriodeNotation);

 public:
  explicit TXiPeriodeNotation(TParametresAnnee* AParametresAnnee);

  // False for the protected periods.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Zeroes, then origin OCPN_Utilisateur.
  void InitialiserArticle(TypePeriodeNotation& AArticle) override;
  using TXiPeriodeNotation_Base::InitialiserArticle;
  // modeUnique for the origins 1 to 9, modeNonIndexe for 0.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypePeriodeNotation& AArticle) override;

  // ---- Registration by the initial-articles manager
  void AjouterPeriodeProtegee(uint32_t ANumero);
  void AjouterPeriodePrincipale(uint32_t ANumero);
  // A kind outside 0 to 5 is refused with ERangeError.
  void SetNumeroPeriodePredefinie(uint32_t ANumero, TypeGenrePeriodeNotation AGenre);

  // ---- Finders
  // 0 until recorded, and for a kind outside 0 to 5.
  uint32_t NumeroPeriodePredefinie(TypeGenrePeriodeNotation AGenre) const;
  TypeListeCardinal NumerosPeriodesPredefinies(TOpenArray<TypeGenrePeriodeNotation> AGenres) const;
  // Its kind 0 to 5 when it is a recorded predefined period, else
  // pnUtilisateur.
  TypeGenrePeriodeNotation GenrePeriodePredefinie(uint32_t ANumero) const;
  bool EstPeriodePredefinie(uint32_t ANumero) const;
  // The kind from the period's place in the year; pnAnnuelle for a period
  // that is not a main period.
  TypeGenrePeriodeNotation GenrePeriodeNotation(uint32_t ANumero) const;
  TypeGenreNotation GenreNotationDePeriode(uint32_t ANumero) const;
  // 0 or a predefined period becomes the predefined first trimester.
  void NormaliserPeriode(uint32_t& ANumero) const;
  uint32_t PremierePeriodeDeGenreNotation(TypeGenreNotation AGenre) const;
  // The periods of origin 0, 7, 8 or 9.
  TypeEnsembleCardinal NumerosPeriodesNonPredefinies();
  uint32_t NumeroPeriodeDeLibelle(const Chaine& ALibelle);
  Chaine LibellePeriode(uint32_t ANumero) const;
  TDateTime DateDebutPeriode(uint32_t ANumero) const;
  TDateTime DateFinPeriode(uint32_t ANumero) const;
  // From the school-year block; 0 for a kind outside 0 to 5.
  TDateTime DateDebutPeriodePredefinie(TypeGenrePeriodeNotation AGenre) const;
  TDateTime DateFinPeriodePredefinie(TypeGenrePeriodeNotation AGenre) const;
  // Whether the orientation step takes place in the period.
  bool EstPeriodeDeGenreOrientation(uint32_t ANumero, TypeGenreOrientation AGenre) const;

  // Emptied with the table; the main periods and the predefined numbers stay
  // until they are registered again.
  TArticlesProteges* FPeriodesProtegees;  // owned by the table (a hook)

 private:
  const TypePeriodeNotation* Periode(uint32_t ANumero) const;

  TypeEnsembleCardinal FPeriodesPrincipales;
  std::array<uint32_t, 6> FNumerosPeriodesPredefinies{};
};
