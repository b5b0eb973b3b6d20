#pragma once
// The exceptions of the tables: a missing article, and the refusals that the
// client/server tables raise (creation, modification, ident change, invalid
// references, deletion of a referred article). Messages are resource texts;
// the details they carry are for the callers that handle them.
#include <cstdint>
#include <vector>

#include "platform/Exceptions.h"

class TXi;
class TReferencement;

class EExceptionArticleInexistant : public Exception {
  MK_CLASSE(EExceptionArticleInexistant);

 public:
  // "Article inexistant"; with the library option debug and a table, its
  // class name, a blank and that text.
  EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumero);

  const TXi* Table() const { return FTable; }
  uint32_t Numero() const { return FNumero; }

 private:
  const TXi* FTable;
  uint32_t FNumero;
};

// "Erreur : création de l'article impossible", LF, CR, the table's class name.
class EExceptionCreationImpossible : public Exception {
  MK_CLASSE(EExceptionCreationImpossible);

 public:
  explicit EExceptionCreationImpossible(const TXi* ATable);
};

// "Erreur : modification de l'article impossible".
class EExceptionModificationImpossible : public Exception {
  MK_CLASSE(EExceptionModificationImpossible);

 public:
  EExceptionModificationImpossible();
};

// "Tentative de modification d'un champ protégé (ident)".
class EExceptionModificationIdent : public Exception {
  MK_CLASSE(EExceptionModificationIdent);

 public:
  EExceptionModificationIdent();
};

// "Erreur de référencement :" and the text of each invalid reference.
class EExceptionReferencementInvalide : public Exception {
  MK_CLASSE(EExceptionReferencementInvalide);

 public:
  explicit EExceptionReferencementInvalide(std::vector<TReferencement*> AReferencements);

  // Not owned: the references belong to their declaring tables.
  const std::vector<TReferencement*>& Referencements() const { return FReferencements; }

 private:
  std::vector<TReferencement*> FReferencements;
};

// "Tentative de suppression d'un article référencé"; with the library option
// debug, " :" and each incoming reference that has referring articles, with
// their numbers (those references are then kept).
class EExceptionReferencementArticleSurSuppression : public Exception {
  MK_CLASSE(EExceptionReferencementArticleSurSuppression);

 public:
  EExceptionReferencementArticleSurSuppression(const TXi* ATable, const std::vector<TReferencement*>& AEntrants,
                                               uint32_t ANumeroArticle);

  const TXi* Table() const { return FTable; }
  uint32_t NumeroArticle() const { return FNumeroArticle; }
  const std::vector<TReferencement*>& Referencements() const { return FReferencements; }

 private:
  const TXi* FTable;
  uint32_t FNumeroArticle;
  std::vector<TReferencement*> FReferencements;
};
