#pragma once
// Keys that must be unique and free of outer blanks (names of classes,
// groups, pupils, teachers, guardians, subjects, rooms, the administrative
// import's rows): one check, declared with the shape "CleSansEspaces", for
// every such key. What differs between tables is either data, given in the
// declaration line (the key's fields, the trim rule, the last suffix, the
// texts, the deletion pair), or a few small functions that know the table
// (read the key, find the row that holds a key, write the new key, delete
// the row), registered in C++ under a name the declaration gives as
// "acces=<name>".
//
//   article TVerificateurNomClasseSansTrim forme CleSansEspaces acces=Classe
//     champs=Nom rognage=blancs borne=98
//     existe="La classe numéro %d existe déjà sans espace"
//     espaces="Le nom de la classe numéro %d contient des espaces"
//     correction="Correction Nom pour la classe numéro %d"
//     suppression="Suppression de la Classe" refus="Suppression impossible pour la Classe"
//   (one line in the declarations)
//
// The test: a key field differs from itself trimmed; the fault is "existe"
// when a row holds the trimmed key (without "existe"
// nothing is looked up and the fault is "espaces"). The first correction
// trims every field and appends to the suffixed fields ("suffixe=", all the
// fields by default) the first of "", "_1", ... "_<borne - 1>" that no
// row holds, "_<borne>" being used untried; the new key is written, the
// "correction" text answers and the article is tested again. A later
// correction stops the article's checks: when the write was refused the
// account says the key could not be corrected and nothing is deleted (a
// row is never lost, with everything that hangs on it, because a rename
// was refused); when the write went through and the key is still at fault
// the row is deleted through its table's service ("suppression" or
// "refus", each followed by " numéro %d"). Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Texte.h"
#include "verification/VerificationUnitaire.h"

// The parts of the check that know one table. Each gets the check (its base
// FBaseXi, whose list holds the services, and its table FXiObj) and the
// article number.
struct TAccesCleSansEspaces {
  // The key fields of the article in the declared order; nil: the shape
  // reads the declared fields (texts) of the table's record.
  std::function<std::vector<Chaine>(TVerificationArticleTrv& AVerification, uint32_t ANumero)> Lire;
  // The row that holds the key AValeurs (every declared field), 0 when
  // none. The shape counts every row answered, the article ANumero too: an
  // access whose table must not find the article itself answers 0 for it.
  std::function<uint32_t(TVerificationArticleTrv& AVerification, uint32_t ANumero,
                         const std::vector<Chaine>& AValeurs)>
      Chercher;
  // Writes the new key through the table's service; raises when refused.
  // AAnciennes: the key as stored.
  std::function<void(TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& AAnciennes,
                     const std::vector<Chaine>& ANouvelles)>
      Ecrire;
  // Deletes the row through the table's service; raises when refused.
  std::function<void(TVerificationArticleTrv& AVerification, uint32_t ANumero)> Supprimer;
};

class TFormeCleSansEspaces {
 public:
  // The shape's name in the declarations.
  static const Chaine& NomForme();
  // A second registration of a name replaces the first. Chercher, Ecrire
  // and Supprimer are required.
  static void DeclarerAcces(const Chaine& ANom, TAccesCleSansEspaces AAcces);
  // Nil when the name is not registered.
  static const TAccesCleSansEspaces* Acces(const Chaine& ANom);
  // Registers the shape with TRegistreVerification (once is enough; again
  // does no harm). A declaration whose parameters cannot be used raises
  // EExceptionDeclarationVerification naming its line when its check is made.
  static void Enregistrer();
};
