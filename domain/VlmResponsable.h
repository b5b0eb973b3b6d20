#pragma once
// The guardians of the current base (parents and other adults linked to
// pupils): lookups by name, lists in name order and of a class, the tests
// of who may receive mail, SMS or report cards, the "extracted" selection
// flag that the screens and lists work on (kept on the rows themselves and
// changed in the local table, never through the guardians' service), and
// the display strings of names, addresses, phones and children. Never
// instantiated; main thread only.
//
// Absent guardians: lookups answer 0, tests False, most strings empty; the
// operations said to raise read the row without existence test and raise
// the table's missing-article exception. The name runs walk the name index
// (Nom, Prenoms, civility, contact row) from the given name and stop at the
// first guardian that does not match (trimmed, without regard to case or
// accents): a match further on is not seen.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Individu.h"

class TNetBase;
struct TypeCoordonnees;
struct TypeResponsable;
struct TypeVersion;

class TResponsable {
 public:
  TResponsable() = delete;

  // The first guardian of GetListeArticlesDeNomPrenomEtAdresse; 0 when none.
  static uint32_t GetArticleNumero(uint32_t A_IBase, const Chaine& ANom, const Chaine& APrenom,
                                   const Chaine& AAdresse1);
  static uint32_t GetArticleNumero(const Chaine& ANom, const Chaine& APrenom, const Chaine& AAdresse1);
  // The guardian of these names, civility and first address line, compared
  // without regard to case or accents (the table's own search).
  static uint32_t GetArticleNumero(const Chaine& ANom, const Chaine& APrenom, const Chaine& AAdresse1,
                                   uint32_t ANumeroCivilite);
  // Among the guardians of that name and first names linked to the pupil,
  // the first of that civility, else the last one met; 0 for pupil 0 or
  // when none is linked.
  static uint32_t GetArticleNumero(uint32_t ANumeroEleve, const Chaine& ANom, const Chaine& APrenom,
                                   uint32_t ANumeroCivilite);
  // The first guardian of the name index from the name on, whatever his
  // name; 0 past the end.
  static uint32_t GetArticleNumeroPourParseur(const Chaine& ANom);
  // From the same position, the first guardian who is one of the class's
  // extracted guardians (TListeRelationEleveResponsable); 0 at the end.
  static uint32_t GetArticleNumeroPourParseur(uint32_t ANumeroClasse, bool AResponsableLegal1, const Chaine& ANom);
  static uint32_t NumeroArticleParDefaut() { return 0; }
  static int32_t GetNombreDArticles();
};

class TListeResponsable : public TResponsable {
 public:
  // Every guardian (the extracted ones), in name order.
  static TypeListeCardinal GetListeArticlesNomsASC();
  static TypeListeCardinal GetListeArticleExtraitEtNomsASC();
  static int32_t GetNombreExtraits();
  // Name runs (see above).
  static TypeListeCardinal GetListeArticlesDeNom(const Chaine& ANom);
  static TypeListeCardinal GetListeArticlesDeNomEtPrenom(const Chaine& ANom, const Chaine& APrenom);
  // The run also stops at the first guardian of those names whose first
  // address line differs.
  static TypeListeCardinal GetListeArticlesDeNomPrenomEtAdresse(uint32_t AIBase, const Chaine& ANom,
                                                                const Chaine& APrenom, const Chaine& AAdresse1);
  static TypeListeCardinal GetListeArticlesDeNomPrenomEtAdresse(const Chaine& ANom, const Chaine& APrenom,
                                                                const Chaine& AAdresse1);
  // The guardians linked to no pupil, in name order.
  static TypeListeCardinal GetListeArticleNonAffectes();
  // Both exist, their four address lines and postcodes are equal without
  // regard to case (untrimmed), and so are their towns and countries.
  static bool LesResponsablesOntLaMemeAdresse(uint32_t ANumeroResponsable1, uint32_t ANumeroResponsable2);
  // Some guardian's contact row is in that country.
  static bool PaysNumeroUtilise(uint32_t ANumeroPays);
};

class TGestionResponsable : public TResponsable {
 public:
  // Flags of the guardian's contact row.
  static bool EMailAutorise(uint32_t ANumero);
  static bool CourrierPapierAutorise(uint32_t ANumero);
  static bool SMSAutorise(uint32_t ANumero);
  static bool AdressePrivee(uint32_t ANumero);
  // 0 for an absent guardian.
  static uint32_t IdPrv(uint32_t ANumero);
  // One of the guardian's relations has that legal rank (1, 2, or 0 for
  // "other"), gives access to the parents' space.
  static bool EstResponsableLegal1(uint32_t ANumero);
  static bool EstResponsableLegal2(uint32_t ANumero);
  static bool EstResponsableLegalAutre(uint32_t ANumero);
  static bool EstResponsableAccesParent(uint32_t ANumero);
  // The flag is set on one of the relations that matter; APourTous: on
  // every one of them. The relations that matter are all of them for a
  // guardian who is nobody's legal guardian, his legal-guardian relations
  // otherwise.
  static bool EstResponsableAccesParent(uint32_t ANumero, bool& APourTous);
  static bool EstDestinataireBulletin(uint32_t ANumero, bool& APourTous);
  static bool EstDestinataireInfosEleve(uint32_t ANumero, bool& APourTous);
  static bool EstDestinataireInfosProfesseur(uint32_t ANumero, bool& APourTous);
  // Raises for an absent guardian.
  static bool EstDestinataireInfosGenerales(uint32_t ANumero);
  // After a base saved below 11.0.0.5 is loaded: the guardians linked to no
  // pupil are deleted through the service (each journaled); a refused
  // deletion leaves them. ANetBase is not read.
  static void TraitementApresChargementBase(const TypeVersion& AVersionLue, TNetBase* ANetBase);
};

class TGestionExtractionResponsable : public TResponsable {
 public:
  static bool EstExtrait(uint32_t ANumero);
  static void ModifierExtractionDeResponsable(uint32_t ANumero, bool AExtraire);
  static void ModifierExtractionDeTousLesResponsables(bool AExtraire);
  // With AExtraire every flag is cleared first; then the listed guardians'
  // flags become AExtraire.
  static void ModifierExtractionDesResponsablesSelectionnes(TOpenArray<uint32_t> ATableau, bool AExtraire);
  // Every flag becomes the opposite of AExtraire, then the listed ones
  // AExtraire.
  static void ModifierExtractionResponsablesDeLaListePourAffichage(TOpenArray<uint32_t> ATableau, bool AExtraire);
  // The idents (not the numbers) of every guardian, ascending.
  static TypeListeCardinal GetListeDIdentDeTousLesArticles();
  // Exactly the guardians linked to no pupil end extracted.
  static void ExtraireLesResponsablesNonAffectes();
};

class TChaineResponsable : public TResponsable {
 public:
  // Raise for an absent guardian: StrCivilite, StrNom, StrPrenoms,
  // StrNomEtPrenoms and the three child counts by number.
  static Chaine StrCivilite(uint32_t ANumero);
  static Chaine StrCivilite(const TypeResponsable& AArticle);
  static Chaine StrNom(uint32_t ANumero);
  static Chaine StrPrenoms(uint32_t ANumero);
  // The civility and a space first when AAvecCivilite; then by mode:
  // MNP_Nom, MNP_Prenom, MNP_Nom_IPrenom (the civility dropped),
  // MNP_INom_IPrenom (the initials replace it when there is a name; a single
  // letter gets "."), MNP_IPrenom_Nom, MNP_Nom_PremierPrenomFormatte,
  // MNP_PremierPrenomFormatte_Nom; any other mode adds nothing. Trimmed.
  static Chaine StrNomEtPrenoms(const TypeResponsable& AArticle, TypeModeNomEtPrenom AMode, bool AAvecCivilite);
  static Chaine StrNomEtPrenoms(uint32_t ANumero, TypeModeNomEtPrenom AMode, bool AAvecCivilite);
  // Fields of the contact row (empty for an absent guardian).
  static Chaine StrAdresse1(uint32_t ANumero);
  static Chaine StrAdresse2(uint32_t ANumero);
  static Chaine StrAdresse3(uint32_t ANumero);
  static Chaine StrAdresse4(uint32_t ANumero);
  static Chaine StrCodePostal(uint32_t ANumero);
  static Chaine StrVille(uint32_t ANumero);
  static Chaine StrPays(uint32_t ANumero);
  static Chaine StrPays(const TypeCoordonnees& ACoordonnees);
  // With AAvecEspaces a number is grouped in pairs.
  static Chaine StrTelFixe(uint32_t ANumero, bool AAvecEspaces);
  static Chaine StrTelFixe(const TypeCoordonnees& ACoordonnees, bool AAvecEspaces);
  static Chaine StrTelPortable(uint32_t ANumero, bool AAvecEspaces);
  static Chaine StrTelPortable(const TypeCoordonnees& ACoordonnees, bool AAvecEspaces);
  static Chaine StrTelBureau(uint32_t ANumero, bool AAvecEspaces);
  static Chaine StrTelBureau(const TypeCoordonnees& ACoordonnees, bool AAvecEspaces);
  static Chaine StrIndicatifPortable(uint32_t ANumero);
  static Chaine StrEmail(uint32_t ANumero);
  static Chaine StrSituation(uint32_t ANumero);
  static Chaine StrSituation(const TypeResponsable& AArticle);
  static Chaine StrProfession(uint32_t ANumero);
  static Chaine StrProfession(const TypeResponsable& AArticle);
  // In decimal, empty for 0.
  static Chaine StrNbEnfantsACharge(uint32_t ANumero);
  static Chaine StrNbEnfantsACharge(const TypeResponsable& AArticle);
  static Chaine StrNbEnfantsSecondDegre(uint32_t ANumero);
  static Chaine StrNbEnfantsSecondDegre(const TypeResponsable& AArticle);
  static Chaine StrNbEnfantsEtablissement(uint32_t ANumero);
  static Chaine StrNbEnfantsEtablissement(const TypeResponsable& AArticle);
  // The children, "A, B et C", each with its class of the year in
  // parentheses when AAvecClasse.
  static Chaine StrEleves(uint32_t ANumero, bool AAvecClasse);
  // For the letters to families only: the children whose relation opens
  // the parents' space, each with its own login and password IN CLEAR. The
  // text must never reach a trace, a journal or a page other than that
  // letter.
  static Chaine StrLoginEtMDPEleves(uint32_t ANumero);
  // The same children with their digital-workspace login in clear.
  static Chaine StrLoginElevesENT(uint32_t ANumero);
};
