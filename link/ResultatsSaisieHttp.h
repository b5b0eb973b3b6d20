#pragma once
// The results of an input of the web client, built by the main server's
// input service and brought back over the link: a tree of input results
// (error, critical error, cancellation, success, optionally about one
// article), or an operation gathering several of them. Every class is
// declared by name (DeclarerResultatsSaisieHttp) so that a receiver rebuilds
// it; raising any of them raises EResultatSaisieHttp.
//
// Forms after the TResultat body (format-resultats-saisie.md):
// - TResultatSaisieHttp_ and descendants: string message, Cardinal value;
// - TResultatArticleSaisieHttp_ and descendants: then string name of the net
//   table of the article, Cardinal ident of the article (numbers are local to
//   each side);
// - TResultatOperationSaisieHttp: string message.
#include <cstdint>

#include "foundation/ExceptionResultat.h"
#include "foundation/Resultat.h"

class Exception;
class IXiClientServeurBase;

class IResultatSaisieHttp : public virtual IResultat {
 public:
  static constexpr TGUID IID = "{452FB69A-D354-42DB-B472-252D0A93F4F6}"_guid;
  virtual bool EstErreurCritique() = 0;
  virtual bool EstSucces() = 0;
  virtual uint32_t GetDonnee() = 0;

 protected:
  ~IResultatSaisieHttp() = default;
};

class IResultatArticleSaisieHttp : public virtual IResultatSaisieHttp {
 public:
  static constexpr TGUID IID = "{EE5134E1-BAC7-4A62-97AE-07A06C2BB3BE}"_guid;
  virtual uint32_t GetNumeroArticle() = 0;

 protected:
  ~IResultatArticleSaisieHttp() = default;
};

class IResultatOperationSaisieHttp : public virtual IResultat {
 public:
  static constexpr TGUID IID = "{C86BBF0A-C80E-4B60-966A-BD0CCCEAFDE5}"_guid;
  virtual bool AjouterException(const Exception& AException) = 0;
  virtual bool AjouterResultatSaisie(const IPtr<IResultat>& AResultat) = 0;
  virtual bool GetResultatSignificatif(IPtr<IResultat>& AResultat) = 0;

 protected:
  ~IResultatOperationSaisieHttp() = default;
};

// Raised by Lever of every input result; carries the result.
MK_DECLARER_EXCEPTION_SERIALISABLE(EResultatSaisieHttp, EResultat);

// An input result of no kind: "ResultatSaisieHttp [Type indeterminé ??] ...".
class TResultatSaisieHttp_ : public TResultat, public virtual IResultatSaisieHttp {
  MK_OBJET_SERIALISABLE(TResultatSaisieHttp_, TResultat);

 public:
  TResultatSaisieHttp_() = default;
  TResultatSaisieHttp_(uint32_t ADonnee, const Chaine& AMessage) : FMessage(AMessage), FDonnee(ADonnee) {}
  explicit TResultatSaisieHttp_(const Chaine& AMessage) : FMessage(AMessage) {}

  // "ResultatSaisieHttp ", the kind tag, " ", the message.
  Chaine GetMessage() override;
  bool EstErreurCritique() override { return false; }
  bool EstSucces() override { return false; }
  uint32_t GetDonnee() override { return FDonnee; }
  [[noreturn]] void Lever() override;

  // The message as given, without the kind tag.
  const Chaine& Message() const { return FMessage; }
  // The first that applies of "[Erreur Critique]", "[Erreur]",
  // "[Annulation]", "[Succes]", else "[Type indeterminé ??]".
  Chaine Etiquette();

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  Chaine FMessage;
  uint32_t FDonnee = 0;
};

#define MK_RESULTAT_SAISIE_HTTP(T, Base, Test)  \
  class T : public Base {                       \
    MK_OBJET_SERIALISABLE(T, Base);             \
                                                \
   public:                                      \
    using Base::Base;                           \
    T() = default;                              \
    bool Test() override { return true; }       \
  }

MK_RESULTAT_SAISIE_HTTP(TErreurSaisieHttp, TResultatSaisieHttp_, EstErreur);
MK_RESULTAT_SAISIE_HTTP(TErreurCritiqueSaisieHttp, TResultatSaisieHttp_, EstErreurCritique);
MK_RESULTAT_SAISIE_HTTP(TAnnulationSaisieHttp, TResultatSaisieHttp_, EstAnnulation);
MK_RESULTAT_SAISIE_HTTP(TSuccesSaisieHttp, TResultatSaisieHttp_, EstSucces);

// A critical error in reading the input's XML: "Erreur deserialisation Xml "
// then the message.
class TErreurCritiqueXmlSaisieHttp : public TErreurCritiqueSaisieHttp {
  MK_OBJET_SERIALISABLE(TErreurCritiqueXmlSaisieHttp, TErreurCritiqueSaisieHttp);

 public:
  using TErreurCritiqueSaisieHttp::TErreurCritiqueSaisieHttp;
  TErreurCritiqueXmlSaisieHttp() = default;
  Chaine GetMessage() override;
};

// An input result about one article of a table.
class TResultatArticleSaisieHttp_ : public TResultatSaisieHttp_, public IResultatArticleSaisieHttp {
  MK_OBJET_SERIALISABLE(TResultatArticleSaisieHttp_, TResultatSaisieHttp_);

 public:
  TResultatArticleSaisieHttp_();
  TResultatArticleSaisieHttp_(const IPtr<IXiClientServeurBase>& ATable, uint32_t ANumeroArticle, uint32_t ADonnee,
                              const Chaine& AMessage);
  ~TResultatArticleSaisieHttp_() override;

  uint32_t GetNumeroArticle() override { return FNumeroArticle; }
  const IPtr<IXiClientServeurBase>& Table() const { return FTable; }

  // The article travels as its ident: an article absent from the writing
  // base fails the write; reading resolves the table by its name in the
  // formatter's context and the ident to a row, raising when either lacks.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  IPtr<IXiClientServeurBase> FTable;
  uint32_t FNumeroArticle = 0;
};

MK_RESULTAT_SAISIE_HTTP(TErreurArticleSaisieHttp, TResultatArticleSaisieHttp_, EstErreur);
MK_RESULTAT_SAISIE_HTTP(TAnnulationArticleSaisieHttp, TResultatArticleSaisieHttp_, EstAnnulation);
MK_RESULTAT_SAISIE_HTTP(TSuccesArticleSaisieHttp, TResultatArticleSaisieHttp_, EstSucces);

#undef MK_RESULTAT_SAISIE_HTTP

// The results of several inputs gathered into one operation: an error stops
// the gathering by raising the operation itself.
class TResultatOperationSaisieHttp : public TResultat,
                                     public IResultatOperationSaisieHttp,
                                     public virtual IResultatSaisieHttp {
  MK_OBJET_SERIALISABLE(TResultatOperationSaisieHttp, TResultat);

 public:
  TResultatOperationSaisieHttp() = default;
  explicit TResultatOperationSaisieHttp(const Chaine& AMessage) : FMessage(AMessage) {}

  Chaine GetMessage() override { return FMessage; }
  // A direct sub-result is a critical error.
  bool ContientErreurCritique();
  // Not a critical error, and a direct sub-result is an error.
  bool EstErreur() override;
  // Not an error, and a direct sub-result is a cancellation.
  bool EstAnnulation() override;
  // Not a cancellation, and a direct sub-result is a success.
  bool ContientSucces();
  bool EstErreurCritique() override { return ContientErreurCritique(); }
  bool EstSucces() override { return ContientSucces(); }
  uint32_t GetDonnee() override { return 0; }
  [[noreturn]] void Lever() override;

  // The result AException carries, else a new critical error with its
  // message. True, unless adding the result raises.
  bool AjouterException(const Exception& AException) override;
  // Nil, anything but an input result, or an input result of no kind: True,
  // nothing changes. Otherwise its sub-results (itself when it has none)
  // join the operation; an error or critical error then gives the operation
  // its message and raises it. Answers the added result's EstSucces.
  bool AjouterResultatSaisie(const IPtr<IResultat>& AResultat) override;
  // The operation when it holds sub-results and is a critical error, an
  // error, a cancellation or contains a success; nil otherwise.
  bool GetResultatSignificatif(IPtr<IResultat>& AResultat) override;

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  Chaine FMessage;
};

// Declares the input results and EResultatSaisieHttp among the serialisable
// classes; called once at start (both sides of the link).
void DeclarerResultatsSaisieHttp();
