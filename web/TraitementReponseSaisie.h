#pragma once
// TTraitementReponseSaisie: the object that writes the result of one input
// of the web client into the answer of a later poll. It lives in the input's
// slot of the input ring: given the input's result when the input thread
// removes the input, handed to the first poll that asks for the input's id.
// A result that is neither error, critical error, cancellation nor success
// writes nothing.
// Created on the main thread; the result is given on the input thread and
// read on the main thread, the ring's lock ordering the two.
#include "foundation/ObjetInterfacable.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"

class IResultat;
class IResultatSaisieHttp;

class ITraitementReponseSaisie : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{0D35B028-A270-4043-AA0F-F707E232AA6F}"_guid;
  // Keeps AResultat when it is an input result; anything else is ignored.
  virtual void SetResultatSaisie(const IPtr<IResultat>& AResultat) = 0;
  // Appends "MessageErreur", "MessageAnnulation" or "MessageSucces" to
  // ANoeud; false when ANoeud or the result is missing.
  virtual bool EcrireReponse(const IXMLNode& ANoeud) = 0;

 protected:
  ~ITraitementReponseSaisie() = default;
};

class TTraitementReponseSaisie : public TObjetInterfacable, public ITraitementReponseSaisie {
  MK_CLASSE(TTraitementReponseSaisie);

 public:
  TTraitementReponseSaisie();
  ~TTraitementReponseSaisie() override;

  void SetResultatSaisie(const IPtr<IResultat>& AResultat) override;
  bool EcrireReponse(const IXMLNode& ANoeud) override;

  // The text of the "Detail" node written under the message; empty here (no
  // node).
  virtual Chaine GetDetail(const IPtr<IResultatSaisieHttp>& AResultat);
  // Writes one successful sub-result under the answer; nothing here.
  virtual void EcrireArticle(const IXMLNode& ANoeud, const IPtr<IResultatSaisieHttp>& AResultat);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void EcrireDetails(const IXMLNode& ANoeud, const IPtr<IResultatSaisieHttp>& AResultat);
  void EcrireArticles(const IXMLNode& ANoeud, const IPtr<IResultatSaisieHttp>& AResultat);

  IPtr<IResultatSaisieHttp> FResultatSaisie;
};
