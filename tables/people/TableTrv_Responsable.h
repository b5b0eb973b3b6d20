#pragma once
// The guardians of the pupils (parents and others): names, civility,
// profession and situation, contact details, the logins of the parent web
// space, and the flags of what they receive. Two guardians never share a
// real outside identifier (IdPrv), nor the same names, civility and contact
// row. The contact getters answer the contact table's defaults when a
// guardian or its contact row is missing. No built-in row, no restriction.
// Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAuthentifiant;
class TXiCivilite;
class TXiCoordonnees;
class TXiLiveEdu;
class TXiProfession;
class TXiSituation;
struct TypeCoordonnees;

// The IdPrv of a guardian without outside identifier.
inline constexpr uint32_t cIdPrvResponsableAucun = 4294967295u;

struct TypeResponsable {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenoms;
  uint32_t NumeroSituation;  // 0 for none
  uint32_t NumeroCivilite;   // 0 for none
  Boolean EstExtrait;
  uint32_t NumeroProfession;  // 0 for none
  uint32_t IdPrv;             // cIdPrvResponsableAucun for none
  Boolean EstDelegue;
  Boolean DestinataireInfosGenerales;
  uint32_t NbEnfantsACharge;
  uint32_t NbEnfantsSecondDegre;
  uint32_t NbEnfantsEtablissement;
  uint32_t NumeroCoordonnees;       // 0 for none
  uint32_t NumeroAuthentifiant;     // the parent-space login, required
  uint32_t NumeroAuthentifiantENT;  // the digital-workspace login, required
  uint32_t NumeroAuthentifiantCAS;  // 0 for none
  uint32_t NumeroLiveEdu;           // 0 for none
};
MK_TYPEINFO_RECORD(TypeResponsable, MK_CHAMP(TypeResponsable, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeResponsable, Prenoms, &TypeInfo_String),
                   MK_CHAMP(TypeResponsable, NumeroSituation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, NumeroCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeResponsable, NumeroProfession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, IdPrv, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, EstDelegue, &TypeInfo_Boolean),
                   MK_CHAMP(TypeResponsable, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeResponsable, NbEnfantsACharge, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, NbEnfantsSecondDegre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, NbEnfantsEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, NumeroCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, NumeroAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, NumeroAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, NumeroAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsable, NumeroLiveEdu, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeResponsable);

class TXiResponsable_Base : public TXiClientServeur<TypeResponsable> {
  MK_CLASSE(TXiResponsable_Base);

 public:
  TXiResponsable_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                      TXiLiveEdu* ALiveEdu, TXiProfession* AProfessions, TXiSituation* ASituations);

  void DeclarerReferences() override;
  // modeNonUnique for the guardians without outside identifier, modeUnique
  // for the others.
  virtual TypeModeIndexation ModeIndexationIdPrv(const TypeResponsable& AArticle) = 0;

  // The guardian holding that outside identifier; 0 when none, and always
  // for cIdPrvResponsableAucun.
  uint32_t NumeroDIdPrv(uint32_t AIdPrv);
  // The guardians whose field holds the number, in index order.
  TypeListeCardinal GetResponsablesDAuthentifiant(uint32_t ANumeroAuthentifiant);
  TypeListeCardinal GetResponsablesDAuthentifiantENT(uint32_t ANumero);
  TypeListeCardinal GetResponsablesDAuthentifiantCAS(uint32_t ANumero);
  TypeListeCardinal GetResponsablesDeCivilite(uint32_t ANumero);
  TypeListeCardinal GetResponsablesDeCoordonnees(uint32_t ANumero);
  TypeListeCardinal GetResponsablesDeProfession(uint32_t ANumero);
  TypeListeCardinal GetResponsablesDeSituation(uint32_t ANumero);

  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TXiLiveEdu* FLiveEdu;
  TXiProfession* FProfessions;
  TXiSituation* FSituations;
  TIndexComparaison<TypeResponsable>* FIndexNomPrenomsCiviliteCoordonnees;  // 1, unique
  TIndexComparaison<TypeResponsable>* FIndexIdPrv;                          // 2, conditional
  TIndexComparaison<TypeResponsable>* FIndexAuthentifiantENT;               // 3
  TIndexComparaison<TypeResponsable>* FIndexAuthentifiant;                  // 4
  TIndexComparaison<TypeResponsable>* FIndexAuthentifiantCAS;               // 5
  TIndexComparaison<TypeResponsable>* FIndexCivilite;                       // 6
  TIndexComparaison<TypeResponsable>* FIndexCoordonnees;                    // 7
  TIndexComparaison<TypeResponsable>* FIndexLiveEdu;                        // 8
  TIndexComparaison<TypeResponsable>* FIndexProfession;                     // 9
  TIndexComparaison<TypeResponsable>* FIndexSituation;                      // 10
};

class TXiResponsable : public TXiResponsable_Base {
  MK_CLASSE(TXiResponsable);

 public:
  TXiResponsable(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                 TXiLiveEdu* ALiveEdu, TXiProfession* AProfessions, TXiSituation* ASituations);

  TypeModeIndexation ModeIndexationIdPrv(const TypeResponsable& AArticle) override;
  // Zeroes, then: in the extraction, receives the general information, no
  // outside identifier.
  void InitialiserArticle(TypeResponsable& AArticle) override;
  using TXiResponsable_Base::InitialiserArticle;

  // The guardian's contact record; the contact table's new-row record when
  // the guardian or its contact row does not exist.
  void GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees);
  // Fields of GetCoordonnees (never raise).
  Chaine GetAdresse1(uint32_t ANumero);
  Chaine GetAdresse2(uint32_t ANumero);
  Chaine GetAdresse3(uint32_t ANumero);
  Chaine GetAdresse4(uint32_t ANumero);
  Chaine GetCodePostal(uint32_t ANumero);
  Chaine GetTelephoneFixe(uint32_t ANumero);
  Chaine GetAutreTelephone(uint32_t ANumero);
  Chaine GetTelephonePortable(uint32_t ANumero);
  Chaine GetIndicatifTelephonePortable(uint32_t ANumero);
  Chaine GetEmail(uint32_t ANumero);
  uint32_t GetNumeroPays(uint32_t ANumero);
  bool SMSAutorise(uint32_t ANumero);
  bool EmailAutorise(uint32_t ANumero);
  bool CourrierAutorise(uint32_t ANumero);
  bool EstAdressePrivee(uint32_t ANumero);
  // The mobile number, trimmed of blanks and control characters, is not empty.
  bool AvecTelephonePortable(uint32_t ANumero);
  // The town of the contact row, 0 when the guardian or the row is missing.
  uint32_t GetNumeroVille(uint32_t ANumero);
  // That town's label, empty when there is none.
  Chaine GetVille(uint32_t ANumero);

  // An existing guardian who is a parents' delegate.
  bool EstDelegue(uint32_t ANumero);
  // How many guardians are delegates.
  int32_t NombreDelegues();
  // Raises EExceptionArticleInexistant when the guardian does not exist.
  bool EstDestinataireInfosGenerales(uint32_t ANumero);

  // Without ASansAccents, the guardians named exactly so (as the first index
  // compares); with it, from the first key not below the unaccented names,
  // the following guardians whose names equal the given ones ignoring case
  // and diacritics.
  TypeListeCardinal GetResponsablesDeNomEtPrenoms(const Chaine& ANom, const Chaine& APrenoms, bool ASansAccents);
  // The guardians whose names, without blanks and hyphens, equal the given
  // ones ignoring case and diacritics (the whole table, number order).
  TypeListeCardinal GetResponsablesSimilaires(const Chaine& ANom, const Chaine& APrenoms);
  // One guardian of those names, civility and first address line, 0 when
  // none; loosely (case, accents and surrounding blanks ignored) with
  // ASansAccents, exactly without.
  uint32_t ChercherResponsable(const Chaine& ANom, const Chaine& APrenoms, const Chaine& AAdresse1,
                               uint32_t ANumeroCivilite, bool ASansAccents);
  // The guardians whose GetNumeroVille is the town, ascending.
  TypeListeCardinal GetResponsablesDeVille(uint32_t ANumeroVille);
  // The parent-space logins of the guardians whose e-mail is exactly AEmail.
  TypeEnsembleCardinal GetAuthentifiantsDEmail(const Chaine& AEmail);
  // The second guardian's address differs from the first's; an empty field
  // of the second never counts as a difference.
  bool AdressesDifferentes(uint32_t ANumero1, uint32_t ANumero2);
  // The two texts, trimmed, differ ignoring case and diacritics.
  static bool LibellesDifferents(const Chaine& ATexte1, const Chaine& ATexte2);
};
