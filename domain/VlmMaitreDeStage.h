#pragma once
// The internship masters of the current base and their internships:
// lookups of a master, his display strings (names, phones, credentials),
// the masters of an internship and the pupils of a master. Never
// instantiated; main thread only.
//
// By number, a master is read without existence test (the table's
// missing-article exception) except by StrEmail, StrMotDePasse,
// StrAuthentifiantCas and StrLoginENTEnClair, which answer an empty text.
// The lists of an internship's masters are joined thus: the first
// non-empty element starts the text, every later element is appended after
// the separator, even an empty one.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Individu.h"

struct TypeLoginCrypte;
struct TypeMaitreDeStage;

class TMaitreDeStage {
 public:
  TMaitreDeStage() = delete;

  // The master of that company whose names match, trimmed and without
  // regard to case or accents, at the search position of the unique index;
  // 0 otherwise. A_IBase: that open base instead of the current one.
  static uint32_t GetArticleNumero(uint32_t ANumeroEntreprise, const Chaine& ANom, const Chaine& APrenoms);
  static uint32_t GetArticleNumero(uint32_t A_IBase, uint32_t ANumeroEntreprise, const Chaine& ANom,
                                   const Chaine& APrenoms);
  // The first master whose own login is ALogin; 0 when none.
  static uint32_t GetArticleNumeroParLogin(const TypeLoginCrypte& ALogin);
  // The first master at (company, name) of the unique index, or at (name)
  // of the names index for company 0, whatever his fields; 0 past the end.
  static uint32_t GetArticleNumeroPourParseur(uint32_t ANumeroEntreprise, const Chaine& ANom);
};

class TChaineMaitreDeStage : public TMaitreDeStage {
 public:
  static Chaine StrEntreprise(uint32_t ANumero);
  static Chaine StrEntreprise(const TypeMaitreDeStage& AArticle);
  static Chaine StrCivilite(uint32_t ANumero);
  static Chaine StrCivilite(const TypeMaitreDeStage& AArticle);
  static Chaine StrNom(uint32_t ANumero);
  static Chaine StrPrenoms(uint32_t ANumero);
  // As the guardians' names are written.
  static Chaine StrNomEtPrenoms(uint32_t ANumero, TypeModeNomEtPrenom AMode, bool AAvecCivilite);
  static Chaine StrNomEtPrenoms(const TypeMaitreDeStage& AArticle, TypeModeNomEtPrenom AMode, bool AAvecCivilite);
  static Chaine StrTelFixe(uint32_t ANumero, bool AAvecEspaces);
  static Chaine StrTelFixe(const TypeMaitreDeStage& AArticle, bool AAvecEspaces);
  static Chaine StrTelPortable(uint32_t ANumero, bool AAvecEspaces);
  static Chaine StrTelPortable(const TypeMaitreDeStage& AArticle, bool AAvecEspaces);
  static Chaine StrFax(uint32_t ANumero, bool AAvecEspaces);
  static Chaine StrFax(const TypeMaitreDeStage& AArticle, bool AAvecEspaces);
  static Chaine StrEmail(uint32_t ANumero);
  // Empty without credential; the login, or "*****" unless AAfficher.
  static Chaine StrLogin(uint32_t ANumero, bool AAfficher);
  static Chaine StrLogin(const TypeMaitreDeStage& AArticle, bool AAfficher);
  static Chaine StrLoginEnClair(uint32_t ANumero);
  static Chaine StrLoginEnClair(const TypeMaitreDeStage& AArticle);
  // The master's own password; "*****" when AUtiliseMasque, as the login is
  // masked: a page that asks for the mask must never receive the password.
  static Chaine StrMotDePasse(uint32_t ANumero, bool AUtiliseMasque);
  static Chaine StrAuthentifiantCas(uint32_t ANumero);
  static Chaine StrLoginENTEnClair(uint32_t ANumero);
  // The company function's name; empty without one.
  static Chaine StrFonction(uint32_t ANumero);
  static Chaine StrFonction(const TypeMaitreDeStage& AArticle);
};

class TRelationStageMaitreDeStage {
 public:
  TRelationStageMaitreDeStage() = delete;

  // The relation of this internship and master; 0 when none.
  static uint32_t GetArticleNumero(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage);
  // The pupils of the master's internships, each once, in the order of his
  // relations.
  static TypeListeCardinal GetListeELeveDeMaitreDeStage(uint32_t ANumeroMaitreDeStage);
  static bool LEleveFaitPartieDesStagiairesDuMaitreDeStage(uint32_t ANumeroEleve, uint32_t ANumeroMaitreDeStage);
};

class TChaineRelationStageMaitreDeStage : public TRelationStageMaitreDeStage {
 public:
  // The internship's masters by rank.
  static Chaine StrNomPrenomMDS(uint32_t ANumeroStage, const Chaine& ASeparator);
  // The same, each followed by " (function)" when he has one.
  static Chaine StrNomPrenomMDSAvecFonction(uint32_t ANumeroStage, const Chaine& ASeparator);
  // The masters' phones by master number; with two masters or more a
  // missing phone shows as "-".
  static Chaine StrTelFixeMDS(uint32_t ANumeroStage, bool AAvecEspaces, const Chaine& ASeparator);
  static Chaine StrFaxMDS(uint32_t ANumeroStage, bool AAvecEspaces, const Chaine& ASeparator);
  static Chaine StrAppreciationDeStageEtMaitreDeStage(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage,
                                                      bool ASupprimerRC);
  static Chaine StrElevesDeMaitreDeStage(uint32_t ANumeroMaitreDeStage, const Chaine& ASeparator);
};
