#pragma once
// The report of an action on an external file (a file of the base kept on
// disk beside it), and the result error that carries one: the external-file
// table and the external-file services raise their refusals with
// TResultatFichierExterne::Lever, and a receiver recognises them through
// IResultatFichierExterne. The result travels over the link: its form is the
// base result's form, then the code (cardinal) and the detail (string).
#include <cstdint>

#include "foundation/Resultat.h"
#include "platform/TypeInfo.h"

class Exception;

enum TypeCompteRenduActionFichierExterne : uint8_t {
  CRFEX_OK,
  CRFEX_ErreurIndetermine,
  CRFEX_FichierInexistant,
  CRFEX_FichierVerrouille,
  CRFEX_FichierDesynchroniseBase,
  CRFEX_ErreurCopieFlux,
  CRFEX_ArticleInexistant,
  CRFEX_ErreurCreationRepertoire,
  CRFEX_ErreurRenommageFichierPhysique,
  CRFEX_ErreurSuppressionFichierPhysique,
};
MK_TYPEINFO_ENUMERATION(TypeCompteRenduActionFichierExterne, u"CRFEX_OK", u"CRFEX_ErreurIndetermine",
                        u"CRFEX_FichierInexistant", u"CRFEX_FichierVerrouille", u"CRFEX_FichierDesynchroniseBase",
                        u"CRFEX_ErreurCopieFlux", u"CRFEX_ArticleInexistant", u"CRFEX_ErreurCreationRepertoire",
                        u"CRFEX_ErreurRenommageFichierPhysique", u"CRFEX_ErreurSuppressionFichierPhysique");

// The message of a code; "Erreur indéterminée" for a value outside the
// enumeration.
Chaine MessageCompteRenduActionFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu);

class IResultatFichierExterne : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{707DD6AE-5280-4A3D-B3D1-197CB0909B91}"_guid;
  virtual TypeCompteRenduActionFichierExterne GetCompteRendu() = 0;

 protected:
  ~IResultatFichierExterne() = default;
};

class TResultatFichierExterne : public TResultat, public IResultatFichierExterne {
  MK_OBJET_SERIALISABLE(TResultatFichierExterne, TResultat);

 public:
  TResultatFichierExterne() = default;
  TResultatFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu, const Chaine& ADetail)
      : FDetail(ADetail), FCompteRendu(ACompteRendu) {}

  // Creates a result of that code and detail and raises it (EResultat).
  using TResultat::Lever;
  [[noreturn]] static void Lever(TypeCompteRenduActionFichierExterne ACompteRendu, const Chaine& ADetail = Chaine());

  TypeCompteRenduActionFichierExterne GetCompteRendu() override { return FCompteRendu; }
  const Chaine& Detail() const { return FDetail; }
  // The code's message, followed by " (detail)" when there is a detail.
  Chaine GetMessage() override;
  // Whenever the code is not CRFEX_OK.
  bool EstErreur() override;

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  Chaine FDetail;
  TypeCompteRenduActionFichierExterne FCompteRendu = CRFEX_OK;
};

// The code of the external-file result that AException carries; False when
// it carries none.
bool CompteRenduDeException(const Exception& AException, TypeCompteRenduActionFichierExterne& ACompteRendu);

// Declares TResultatFichierExterne among the serialisable classes, so that a
// receiver rebuilds it by name; called once at start.
void DeclarerResultatFichierExterne();
