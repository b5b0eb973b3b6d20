#include "domain/VlmResponsable.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/RessourcesDomaine.h"
#include "domain/ServiceTrv_Responsable.h"
#include "domain/VlmEleve.h"
#include "domain/VlmJournalChargement.h"
#include "domain/VlmReferences.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "foundation/BaseCourante.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "storage/bases/OutilsCorrectionsVlm.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/common/UtilitaireFormatage.h"

using UtilitaireFormatage::DiffereSansCasseNiAccents;
using UtilitaireFormatage::TUtilitaireTelephone;

namespace {

TXiResponsable* TableResponsables(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiResponsable() : nullptr;
}

TXiResponsable* TableResponsables() { return TableResponsables(BaseXiVlm::BaseXiCourante()); }

// The guardian's row, raising the table's missing-article exception when he
// is absent.
TypeResponsable LireResponsableOuLever(uint32_t ANumero) {
  TXiResponsable* responsables = TableResponsables();
  if (responsables == nullptr) throw EExceptionArticleInexistant(nullptr, ANumero);
  TypeResponsable responsable;
  responsables->LireArticle(ANumero, responsable);
  return responsable;
}

// The guardian's contact record: the contact table's defaults for an absent
// guardian or contact row; False for an absent guardian.
bool LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) {
  TXiResponsable* responsables = TableResponsables();
  if (responsables == nullptr) {
    ACoordonnees = TypeCoordonnees{};
    return false;
  }
  responsables->GetCoordonnees(ANumero, ACoordonnees);
  return responsables->ArticleExiste(ANumero);
}

// A flag of the contact row; False for an absent guardian.
bool FlagCoordonnees(uint32_t ANumero, Boolean TypeCoordonnees::*AFlag) {
  TypeCoordonnees coordonnees;
  return LireCoordonnees(ANumero, coordonnees) && coordonnees.*AFlag;
}

// A text of the contact row (empty fields for an absent guardian).
Chaine TexteCoordonnees(uint32_t ANumero, Chaine TypeCoordonnees::*AChamp) {
  TypeCoordonnees coordonnees;
  LireCoordonnees(ANumero, coordonnees);
  return coordonnees.*AChamp;
}

// A walk of the name index from the first guardian whose first ANbChamps
// key fields are not below ACle's; ALire(number, record) answers False to
// stop.
template <class TLecteur>
void ParcourirNoms(TXiResponsable* AResponsables, const TypeResponsable& ACle, int32_t ANbChamps,
                   TLecteur&& ALire) {
  if (AResponsables == nullptr) return;
  TParcoursIndex parcours;
  AResponsables->FIndexNomPrenomsCiviliteCoordonnees->InitParcoursIndexDepuisCle(parcours, ACle, ANbChamps);
  TypeResponsable lu;
  while (AResponsables->FIndexNomPrenomsCiviliteCoordonnees->ParcoursSuivantEtLire(parcours, lu))
    if (!ALire(parcours.NumeroCourant, lu)) return;
}

// Every guardian in name order that passes the filter.
template <class TFiltre>
TypeListeCardinal ResponsablesParNom(TFiltre&& AFiltre) {
  TypeListeCardinal liste;
  TXiResponsable* responsables = TableResponsables();
  if (responsables == nullptr) return liste;
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, responsables->FIndexNomPrenomsCiviliteCoordonnees);
  TypeResponsable lu;
  while (responsables->FIndexNomPrenomsCiviliteCoordonnees->ParcoursSuivantEtLire(parcours, lu))
    if (AFiltre(parcours.NumeroCourant, lu)) liste.Ajouter(parcours.NumeroCourant);
  return liste;
}

// Some relation of the guardian passes the test.
template <class TTest>
bool UneRelationDeResponsable(uint32_t ANumero, TTest&& ATest) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiRelationEleveResponsable() == nullptr) return false;
  TXiRelationEleveResponsable* relations = base->XiRelationEleveResponsable();
  const TypeListeCardinal numeros = relations->GetRelationsDeResponsable(ANumero);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationEleveResponsable relation;
    if (relations->TryLireArticle(numeros.Element(i), relation) && ATest(relation)) return true;
  }
  return false;
}

// The tri-state test of a relation flag.
bool TestDestinataire(uint32_t ANumero, Boolean TypeRelationEleveResponsable::*AFlag, bool& APourTous) {
  APourTous = false;
  TXiResponsable* responsables = TableResponsables();
  if (responsables == nullptr || !responsables->ArticleExiste(ANumero)) return false;
  const bool legal =
      TGestionResponsable::EstResponsableLegal1(ANumero) || TGestionResponsable::EstResponsableLegal2(ANumero);
  int32_t oui = 0;
  int32_t non = 0;
  TXiRelationEleveResponsable* relations = BaseXiVlm::BaseXiCourante()->XiRelationEleveResponsable();
  const TypeListeCardinal numeros = TListeRelationEleveResponsable::GetListeArticlesDeResponsable(ANumero, false);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationEleveResponsable relation;
    if (!relations->TryLireArticle(numeros.Element(i), relation)) continue;
    if (relation.*AFlag)
      ++oui;
    else if (!legal || relation.ResponsableLegal == 1 || relation.ResponsableLegal == 2)
      // A legal guardian's other relations do not decide what he receives.
      ++non;
  }
  APourTous = non == 0;
  return oui > 0;
}

Chaine CompteEnTexte(uint32_t ACompte) { return ACompte == 0 ? Chaine() : UIntToStr(ACompte); }

Chaine Telephone(const Chaine& ANumero, bool AAvecEspaces) {
  return AAvecEspaces && !ANumero.empty() ? TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(ANumero)
                                          : ANumero;
}

// Every guardian, each with its flag set to AValeur(number) in the local
// table (only those whose flag changes are written).
template <class TValeur>
void FixerExtractions(TValeur&& AValeur) {
  const TypeListeCardinal tous = TListeResponsable::GetListeArticlesNomsASC();
  for (int32_t i = 0; i < tous.Count(); ++i)
    TGestionExtractionResponsable::ModifierExtractionDeResponsable(tous.Element(i), AValeur(tous.Element(i)));
}

}  // namespace

// ------------------------------------------------------------ TResponsable

uint32_t TResponsable::GetArticleNumero(uint32_t A_IBase, const Chaine& ANom, const Chaine& APrenom,
                                        const Chaine& AAdresse1) {
  const TypeListeCardinal liste = TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(A_IBase, ANom, APrenom,
                                                                                          AAdresse1);
  return liste.Count() > 0 ? liste.Element(0) : 0;
}

uint32_t TResponsable::GetArticleNumero(const Chaine& ANom, const Chaine& APrenom, const Chaine& AAdresse1) {
  return GetArticleNumero(static_cast<uint32_t>(Stockage::BaseCourante), ANom, APrenom, AAdresse1);
}

uint32_t TResponsable::GetArticleNumero(const Chaine& ANom, const Chaine& APrenom, const Chaine& AAdresse1,
                                        uint32_t ANumeroCivilite) {
  TXiResponsable* responsables = TableResponsables();
  return responsables != nullptr ? responsables->ChercherResponsable(ANom, APrenom, AAdresse1, ANumeroCivilite, true)
                                 : 0;
}

uint32_t TResponsable::GetArticleNumero(uint32_t ANumeroEleve, const Chaine& ANom, const Chaine& APrenom,
                                        uint32_t ANumeroCivilite) {
  if (ANumeroEleve == 0) return 0;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiRelationEleveResponsable() == nullptr) return 0;
  const TypeListeCardinal candidats = TListeResponsable::GetListeArticlesDeNomEtPrenom(ANom, APrenom);
  uint32_t retenu = 0;
  for (int32_t i = 0; i < candidats.Count(); ++i) {
    const uint32_t candidat = candidats.Element(i);
    if (!base->XiRelationEleveResponsable()->ExisteRelation(ANumeroEleve, candidat)) continue;
    retenu = candidat;
    TypeResponsable responsable;
    if (base->XiResponsable()->TryLireArticle(candidat, responsable) &&
        responsable.NumeroCivilite == ANumeroCivilite)
      return candidat;
  }
  return retenu;
}

uint32_t TResponsable::GetArticleNumeroPourParseur(const Chaine& ANom) {
  TypeResponsable cle{};
  cle.Nom = ANom;
  uint32_t premier = 0;
  ParcourirNoms(TableResponsables(), cle, 1, [&](uint32_t ANumero, const TypeResponsable&) {
    premier = ANumero;
    return false;
  });
  return premier;
}

uint32_t TResponsable::GetArticleNumeroPourParseur(uint32_t ANumeroClasse, bool AResponsableLegal1,
                                                   const Chaine& ANom) {
  const TypeListeCardinal candidats =
      TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(ANumeroClasse, AResponsableLegal1);
  TypeResponsable cle{};
  cle.Nom = ANom;
  uint32_t trouve = 0;
  ParcourirNoms(TableResponsables(), cle, 1, [&](uint32_t ANumero, const TypeResponsable&) {
    if (!candidats.Contient(ANumero)) return true;
    trouve = ANumero;
    return false;
  });
  return trouve;
}

int32_t TResponsable::GetNombreDArticles() { return TXi::NbArticles(TableResponsables()); }

// ------------------------------------------------------------ TListeResponsable

TypeListeCardinal TListeResponsable::GetListeArticlesNomsASC() {
  return ResponsablesParNom([](uint32_t, const TypeResponsable&) { return true; });
}

TypeListeCardinal TListeResponsable::GetListeArticleExtraitEtNomsASC() {
  return ResponsablesParNom([](uint32_t, const TypeResponsable& R) { return static_cast<bool>(R.EstExtrait); });
}

int32_t TListeResponsable::GetNombreExtraits() { return GetListeArticleExtraitEtNomsASC().Count(); }

TypeListeCardinal TListeResponsable::GetListeArticlesDeNom(const Chaine& ANom) {
  TypeListeCardinal liste;
  TypeResponsable cle{};
  cle.Nom = ANom;
  ParcourirNoms(TableResponsables(), cle, 1, [&](uint32_t ANumero, const TypeResponsable& R) {
    if (DiffereSansCasseNiAccents(R.Nom, ANom)) return false;
    liste.Ajouter(ANumero);
    return true;
  });
  return liste;
}

TypeListeCardinal TListeResponsable::GetListeArticlesDeNomEtPrenom(const Chaine& ANom, const Chaine& APrenom) {
  TypeListeCardinal liste;
  TypeResponsable cle{};
  cle.Nom = ANom;
  cle.Prenoms = APrenom;
  ParcourirNoms(TableResponsables(), cle, 2, [&](uint32_t ANumero, const TypeResponsable& R) {
    if (DiffereSansCasseNiAccents(R.Nom, ANom) || DiffereSansCasseNiAccents(R.Prenoms, APrenom)) return false;
    liste.Ajouter(ANumero);
    return true;
  });
  return liste;
}

TypeListeCardinal TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(uint32_t AIBase, const Chaine& ANom,
                                                                         const Chaine& APrenom,
                                                                         const Chaine& AAdresse1) {
  TypeListeCardinal liste;
  TXiResponsable* responsables = TableResponsables(BaseXiVlm::BaseXiDeNumero(static_cast<int32_t>(AIBase)));
  TypeResponsable cle{};
  cle.Nom = ANom;
  cle.Prenoms = APrenom;
  ParcourirNoms(responsables, cle, 2, [&](uint32_t ANumero, const TypeResponsable& R) {
    if (DiffereSansCasseNiAccents(R.Nom, ANom) || DiffereSansCasseNiAccents(R.Prenoms, APrenom) ||
        DiffereSansCasseNiAccents(responsables->GetAdresse1(ANumero), AAdresse1))
      return false;
    liste.Ajouter(ANumero);
    return true;
  });
  return liste;
}

TypeListeCardinal TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(const Chaine& ANom, const Chaine& APrenom,
                                                                         const Chaine& AAdresse1) {
  return GetListeArticlesDeNomPrenomEtAdresse(static_cast<uint32_t>(Stockage::BaseCourante), ANom, APrenom,
                                              AAdresse1);
}

TypeListeCardinal TListeResponsable::GetListeArticleNonAffectes() {
  return ResponsablesParNom([](uint32_t ANumero, const TypeResponsable&) {
    return TListeRelationEleveResponsable::GetNombreDElevesDeResponsable(ANumero) == 0;
  });
}

bool TListeResponsable::LesResponsablesOntLaMemeAdresse(uint32_t ANumeroResponsable1, uint32_t ANumeroResponsable2) {
  TypeCoordonnees a, b;
  if (!LireCoordonnees(ANumeroResponsable1, a) || !LireCoordonnees(ANumeroResponsable2, b)) return false;
  return AnsiSameText(a.Adresse1, b.Adresse1) && AnsiSameText(a.Adresse2, b.Adresse2) &&
         AnsiSameText(a.Adresse3, b.Adresse3) && AnsiSameText(a.Adresse4, b.Adresse4) &&
         AnsiSameText(a.CodePostal, b.CodePostal) && a.NumeroVille == b.NumeroVille && a.NumeroPays == b.NumeroPays;
}

bool TListeResponsable::PaysNumeroUtilise(uint32_t ANumeroPays) {
  TXiResponsable* responsables = TableResponsables();
  if (responsables == nullptr) return false;
  for (const uint32_t numero : *responsables)
    if (responsables->GetNumeroPays(numero) == ANumeroPays) return true;
  return false;
}

// ------------------------------------------------------------ TGestionResponsable

bool TGestionResponsable::EMailAutorise(uint32_t ANumero) {
  return FlagCoordonnees(ANumero, &TypeCoordonnees::EmailAutorise);
}

bool TGestionResponsable::CourrierPapierAutorise(uint32_t ANumero) {
  return FlagCoordonnees(ANumero, &TypeCoordonnees::CourrierPapierAutorise);
}

bool TGestionResponsable::SMSAutorise(uint32_t ANumero) {
  return FlagCoordonnees(ANumero, &TypeCoordonnees::SMSAutorise);
}

bool TGestionResponsable::AdressePrivee(uint32_t ANumero) {
  return FlagCoordonnees(ANumero, &TypeCoordonnees::AdressePrivee);
}

uint32_t TGestionResponsable::IdPrv(uint32_t ANumero) {
  TXiResponsable* responsables = TableResponsables();
  TypeResponsable responsable;
  return responsables != nullptr && responsables->TryLireArticle(ANumero, responsable) ? responsable.IdPrv : 0;
}

bool TGestionResponsable::EstResponsableLegal1(uint32_t ANumero) {
  return UneRelationDeResponsable(ANumero, [](const TypeRelationEleveResponsable& R) { return R.ResponsableLegal == 1; });
}

bool TGestionResponsable::EstResponsableLegal2(uint32_t ANumero) {
  return UneRelationDeResponsable(ANumero, [](const TypeRelationEleveResponsable& R) { return R.ResponsableLegal == 2; });
}

bool TGestionResponsable::EstResponsableLegalAutre(uint32_t ANumero) {
  return UneRelationDeResponsable(ANumero, [](const TypeRelationEleveResponsable& R) { return R.ResponsableLegal == 0; });
}

bool TGestionResponsable::EstResponsableAccesParent(uint32_t ANumero) {
  return UneRelationDeResponsable(ANumero,
                                  [](const TypeRelationEleveResponsable& R) { return static_cast<bool>(R.AccesEspaceParents); });
}

bool TGestionResponsable::EstResponsableAccesParent(uint32_t ANumero, bool& APourTous) {
  return TestDestinataire(ANumero, &TypeRelationEleveResponsable::AccesEspaceParents, APourTous);
}

bool TGestionResponsable::EstDestinataireBulletin(uint32_t ANumero, bool& APourTous) {
  return TestDestinataire(ANumero, &TypeRelationEleveResponsable::DestinataireBulletin, APourTous);
}

bool TGestionResponsable::EstDestinataireInfosEleve(uint32_t ANumero, bool& APourTous) {
  return TestDestinataire(ANumero, &TypeRelationEleveResponsable::DestinataireInfosEleve, APourTous);
}

bool TGestionResponsable::EstDestinataireInfosProfesseur(uint32_t ANumero, bool& APourTous) {
  return TestDestinataire(ANumero, &TypeRelationEleveResponsable::DestinataireInfosProfesseur, APourTous);
}

bool TGestionResponsable::EstDestinataireInfosGenerales(uint32_t ANumero) {
  return LireResponsableOuLever(ANumero).DestinataireInfosGenerales;
}

void TGestionResponsable::TraitementApresChargementBase(const TypeVersion& AVersionLue, TNetBase*) {
  if (!OutilsCorrectionsVlm::VersionInferieureA(AVersionLue, {11, 0, 0, 5})) return;
  TSuppressionsApresChargement suppressions(TableResponsables(), rsDomaineJournalResponsable);
  const TypeListeCardinal sansEleve = TListeResponsable::GetListeArticleNonAffectes();
  for (int32_t i = 0; i < sansEleve.Count(); ++i)
    suppressions.Ajouter(sansEleve.Element(i), LoadResString(rsDomaineRaisonResponsableSansEleve));
  if (suppressions.EstVide()) return;
  ServiceTrv_Responsable::SupprimerTableau(suppressions.Numeros());
  suppressions.Journaliser();
}

// ------------------------------------------------------------ TGestionExtractionResponsable

bool TGestionExtractionResponsable::EstExtrait(uint32_t ANumero) {
  TXiResponsable* responsables = TableResponsables();
  TypeResponsable responsable;
  return responsables != nullptr && responsables->TryLireArticle(ANumero, responsable) && responsable.EstExtrait;
}

void TGestionExtractionResponsable::ModifierExtractionDeResponsable(uint32_t ANumero, bool AExtraire) {
  TXiResponsable* responsables = TableResponsables();
  TypeResponsable responsable;
  if (responsables == nullptr || !responsables->TryLireArticle(ANumero, responsable) ||
      static_cast<bool>(responsable.EstExtrait) == AExtraire)
    return;
  responsable.EstExtrait = AExtraire;
  responsables->Modifier(ANumero, responsable);
}

void TGestionExtractionResponsable::ModifierExtractionDeTousLesResponsables(bool AExtraire) {
  FixerExtractions([&](uint32_t) { return AExtraire; });
}

void TGestionExtractionResponsable::ModifierExtractionDesResponsablesSelectionnes(TOpenArray<uint32_t> ATableau,
                                                                                 bool AExtraire) {
  if (AExtraire) ModifierExtractionDeTousLesResponsables(false);
  for (int32_t i = 0; i < ATableau.Length(); ++i) ModifierExtractionDeResponsable(ATableau[i], AExtraire);
}

void TGestionExtractionResponsable::ModifierExtractionResponsablesDeLaListePourAffichage(TOpenArray<uint32_t> ATableau,
                                                                                        bool AExtraire) {
  ModifierExtractionDeTousLesResponsables(!AExtraire);
  for (int32_t i = 0; i < ATableau.Length(); ++i) ModifierExtractionDeResponsable(ATableau[i], AExtraire);
}

TypeListeCardinal TGestionExtractionResponsable::GetListeDIdentDeTousLesArticles() {
  std::vector<uint32_t> idents;
  if (TXiResponsable* responsables = TableResponsables())
    for (const uint32_t numero : *responsables) idents.push_back(responsables->GetIdentDeNumero(numero));
  std::sort(idents.begin(), idents.end());
  TypeListeCardinal liste;
  liste.AjouterTableau(idents);
  return liste;
}

void TGestionExtractionResponsable::ExtraireLesResponsablesNonAffectes() {
  const TypeListeCardinal nonAffectes = TListeResponsable::GetListeArticleNonAffectes();
  FixerExtractions([&](uint32_t ANumero) { return nonAffectes.Contient(ANumero); });
}

// ------------------------------------------------------------ TChaineResponsable

Chaine TChaineResponsable::StrCivilite(uint32_t ANumero) { return StrCivilite(LireResponsableOuLever(ANumero)); }

Chaine TChaineResponsable::StrCivilite(const TypeResponsable& AArticle) {
  return TCivilite::StrNom(AArticle.NumeroCivilite);
}

Chaine TChaineResponsable::StrNom(uint32_t ANumero) { return LireResponsableOuLever(ANumero).Nom; }

Chaine TChaineResponsable::StrPrenoms(uint32_t ANumero) { return LireResponsableOuLever(ANumero).Prenoms; }

Chaine TChaineResponsable::StrNomEtPrenoms(const TypeResponsable& AArticle, TypeModeNomEtPrenom AMode,
                                           bool AAvecCivilite) {
  using RequetesVisu_Individu::Initiale;
  const Chaine& nom = AArticle.Nom;
  const Chaine& prenoms = AArticle.Prenoms;
  Chaine resultat = AAvecCivilite ? StrCivilite(AArticle) + u" " : Chaine();
  switch (AMode) {
    case MNP_Nom: resultat += nom; break;
    case MNP_Prenom: resultat += prenoms; break;
    case MNP_Nom_IPrenom:
      resultat = nom;
      if (!prenoms.empty()) resultat += u" " + Initiale(prenoms) + u".";
      break;
    case MNP_INom_IPrenom:
      if (!nom.empty()) resultat = Initiale(nom);
      if (!prenoms.empty()) resultat += Initiale(prenoms);
      resultat = Trim(resultat);
      if (resultat.size() == 1) resultat += u".";
      break;
    case MNP_IPrenom_Nom:
      if (!prenoms.empty()) resultat = Initiale(prenoms) + u".";
      if (!nom.empty()) resultat += u" " + nom;
      break;
    case MNP_Nom_PremierPrenomFormatte:
      resultat += nom + (prenoms.empty() ? Chaine() : u" " + prenoms);
      break;
    case MNP_PremierPrenomFormatte_Nom:
      resultat += (prenoms.empty() ? Chaine() : prenoms + u" ") + nom;
      break;
    default: break;
  }
  return Trim(resultat);
}

Chaine TChaineResponsable::StrNomEtPrenoms(uint32_t ANumero, TypeModeNomEtPrenom AMode, bool AAvecCivilite) {
  return StrNomEtPrenoms(LireResponsableOuLever(ANumero), AMode, AAvecCivilite);
}

Chaine TChaineResponsable::StrAdresse1(uint32_t ANumero) { return TexteCoordonnees(ANumero, &TypeCoordonnees::Adresse1); }
Chaine TChaineResponsable::StrAdresse2(uint32_t ANumero) { return TexteCoordonnees(ANumero, &TypeCoordonnees::Adresse2); }
Chaine TChaineResponsable::StrAdresse3(uint32_t ANumero) { return TexteCoordonnees(ANumero, &TypeCoordonnees::Adresse3); }
Chaine TChaineResponsable::StrAdresse4(uint32_t ANumero) { return TexteCoordonnees(ANumero, &TypeCoordonnees::Adresse4); }

Chaine TChaineResponsable::StrCodePostal(uint32_t ANumero) {
  return TexteCoordonnees(ANumero, &TypeCoordonnees::CodePostal);
}

Chaine TChaineResponsable::StrVille(uint32_t ANumero) {
  TXiResponsable* responsables = TableResponsables();
  return responsables != nullptr ? responsables->GetVille(ANumero) : Chaine();
}

Chaine TChaineResponsable::StrPays(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  return LireCoordonnees(ANumero, coordonnees) ? StrPays(coordonnees) : Chaine();
}

Chaine TChaineResponsable::StrPays(const TypeCoordonnees& ACoordonnees) { return TPays::StrNom(ACoordonnees.NumeroPays); }

Chaine TChaineResponsable::StrTelFixe(uint32_t ANumero, bool AAvecEspaces) {
  TypeCoordonnees coordonnees;
  return LireCoordonnees(ANumero, coordonnees) ? StrTelFixe(coordonnees, AAvecEspaces) : Chaine();
}

Chaine TChaineResponsable::StrTelFixe(const TypeCoordonnees& ACoordonnees, bool AAvecEspaces) {
  return Telephone(ACoordonnees.TelephoneFixe, AAvecEspaces);
}

Chaine TChaineResponsable::StrTelPortable(uint32_t ANumero, bool AAvecEspaces) {
  TypeCoordonnees coordonnees;
  return LireCoordonnees(ANumero, coordonnees) ? StrTelPortable(coordonnees, AAvecEspaces) : Chaine();
}

Chaine TChaineResponsable::StrTelPortable(const TypeCoordonnees& ACoordonnees, bool AAvecEspaces) {
  return Telephone(ACoordonnees.TelephonePortable.Numero, AAvecEspaces);
}

Chaine TChaineResponsable::StrTelBureau(uint32_t ANumero, bool AAvecEspaces) {
  TypeCoordonnees coordonnees;
  return LireCoordonnees(ANumero, coordonnees) ? StrTelBureau(coordonnees, AAvecEspaces) : Chaine();
}

Chaine TChaineResponsable::StrTelBureau(const TypeCoordonnees& ACoordonnees, bool AAvecEspaces) {
  return Telephone(ACoordonnees.AutreTelephone, AAvecEspaces);
}

Chaine TChaineResponsable::StrIndicatifPortable(uint32_t ANumero) {
  TypeCoordonnees coordonnees;
  LireCoordonnees(ANumero, coordonnees);
  return coordonnees.TelephonePortable.Indicatif;
}

Chaine TChaineResponsable::StrEmail(uint32_t ANumero) { return TexteCoordonnees(ANumero, &TypeCoordonnees::Email); }

Chaine TChaineResponsable::StrSituation(uint32_t ANumero) {
  TXiResponsable* responsables = TableResponsables();
  TypeResponsable responsable;
  return responsables != nullptr && responsables->TryLireArticle(ANumero, responsable) ? StrSituation(responsable)
                                                                                        : Chaine();
}

Chaine TChaineResponsable::StrSituation(const TypeResponsable& AArticle) {
  return TSituation::StrLibelleLong(AArticle.NumeroSituation);
}

Chaine TChaineResponsable::StrProfession(uint32_t ANumero) {
  TXiResponsable* responsables = TableResponsables();
  TypeResponsable responsable;
  return responsables != nullptr && responsables->TryLireArticle(ANumero, responsable) ? StrProfession(responsable)
                                                                                        : Chaine();
}

Chaine TChaineResponsable::StrProfession(const TypeResponsable& AArticle) {
  return TProfession::StrLibelleLong(AArticle.NumeroProfession);
}

Chaine TChaineResponsable::StrNbEnfantsACharge(uint32_t ANumero) {
  return StrNbEnfantsACharge(LireResponsableOuLever(ANumero));
}

Chaine TChaineResponsable::StrNbEnfantsACharge(const TypeResponsable& AArticle) {
  return CompteEnTexte(AArticle.NbEnfantsACharge);
}

Chaine TChaineResponsable::StrNbEnfantsSecondDegre(uint32_t ANumero) {
  return StrNbEnfantsSecondDegre(LireResponsableOuLever(ANumero));
}

Chaine TChaineResponsable::StrNbEnfantsSecondDegre(const TypeResponsable& AArticle) {
  return CompteEnTexte(AArticle.NbEnfantsSecondDegre);
}

Chaine TChaineResponsable::StrNbEnfantsEtablissement(uint32_t ANumero) {
  return StrNbEnfantsEtablissement(LireResponsableOuLever(ANumero));
}

Chaine TChaineResponsable::StrNbEnfantsEtablissement(const TypeResponsable& AArticle) {
  return CompteEnTexte(AArticle.NbEnfantsEtablissement);
}

Chaine TChaineResponsable::StrEleves(uint32_t ANumero, bool AAvecClasse) {
  const TypeListeCardinal eleves = TListeRelationEleveResponsable::GetListeElevesDeResponsable(ANumero, false);
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TDateTime debut = 0, fin = 0;
  if (base != nullptr && base->ParametresAnnee() != nullptr) {
    debut = base->ParametresAnnee()->GetPremiereDate();
    fin = base->ParametresAnnee()->GetDerniereDate();
  }
  Chaine resultat;
  const int32_t nombre = eleves.Count();
  for (int32_t i = 0; i < nombre; ++i) {
    Chaine texte = VlmEleve::StrNomEleve(eleves.Element(i), MNP_PremierPrenomFormatte_Nom);
    if (AAvecClasse) {
      const Chaine classe = VlmEleve::StrDerniereClasseEleve(eleves.Element(i), debut, fin);
      if (!Trim(classe).empty()) texte += u" (" + classe + u")";
    }
    if (i == 0)
      resultat = texte;
    else if (i == nombre - 1)
      resultat += u" " + LoadResString(rsDomaineEt) + u" " + texte;
    else
      resultat += u", " + texte;
  }
  return resultat;
}

Chaine TChaineResponsable::StrLoginEtMDPEleves(uint32_t ANumero) {
  const TypeListeCardinal eleves = TListeRelationEleveResponsable::GetListeElevesDeResponsable(ANumero, true);
  Chaine resultat;
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    if (i > 0) resultat += u"\r\n";
    resultat += VlmEleve::StrNomEleve(eleve, MNP_PremierPrenomFormatte_Nom) + u"\r\n   " +
                LoadResString(rsDomaineIdentifiantDeConnexion) + u" : " + VlmEleve::LoginEleve(eleve).GetLogin() +
                u"\r\n   " + LoadResString(rsDomaineMotDePasse) + u" : " +
                VlmEleve::MotDePasseEleve(eleve).GetMotDePasse();
  }
  return resultat;
}

Chaine TChaineResponsable::StrLoginElevesENT(uint32_t ANumero) {
  const TypeListeCardinal eleves = TListeRelationEleveResponsable::GetListeElevesDeResponsable(ANumero, true);
  Chaine resultat;
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    if (i > 0) resultat += u"\r\n";
    resultat += VlmEleve::StrNomEleve(eleve, MNP_Prenom_Nom) + u"\r\n   " +
                LoadResString(rsDomaineIdentifiantVIRAMEL) + u" : " + VlmEleve::LoginENTEleve(eleve).GetLogin();
  }
  return resultat;
}
