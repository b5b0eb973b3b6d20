#include "link/ResultatsSaisieHttp.h"

#include "foundation/OutilsSerialisation.h"
#include "foundation/XiClientServeurBase.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

MK_DEFINIR_EXCEPTION_SERIALISABLE(EResultatSaisieHttp, EResultat)

// Results are always free-when-unreferenced: the flag is ignored.
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatSaisieHttp_, TResultat, new TResultatSaisieHttp_)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TErreurSaisieHttp, TResultatSaisieHttp_, new TErreurSaisieHttp)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TErreurCritiqueSaisieHttp, TResultatSaisieHttp_, new TErreurCritiqueSaisieHttp)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TErreurCritiqueXmlSaisieHttp, TErreurCritiqueSaisieHttp,
                                       new TErreurCritiqueXmlSaisieHttp)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TAnnulationSaisieHttp, TResultatSaisieHttp_, new TAnnulationSaisieHttp)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSuccesSaisieHttp, TResultatSaisieHttp_, new TSuccesSaisieHttp)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatArticleSaisieHttp_, TResultatSaisieHttp_,
                                       new TResultatArticleSaisieHttp_)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TErreurArticleSaisieHttp, TResultatArticleSaisieHttp_,
                                       new TErreurArticleSaisieHttp)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TAnnulationArticleSaisieHttp, TResultatArticleSaisieHttp_,
                                       new TAnnulationArticleSaisieHttp)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TSuccesArticleSaisieHttp, TResultatArticleSaisieHttp_,
                                       new TSuccesArticleSaisieHttp)
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TResultatOperationSaisieHttp, TResultat, new TResultatOperationSaisieHttp)

namespace {

// The input results cross the link: raising one always raises the input
// exception, a cancellation included.
[[noreturn]] void LeverResultatSaisie(IResultat* AResultat) { throw EResultatSaisieHttp(IPtr<IResultat>(AResultat)); }

}  // namespace

// ------------------------------------------------------------ TResultatSaisieHttp_

bool TResultatSaisieHttp_::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TResultatSaisieHttp_, IResultatSaisieHttp>(this, AIID, AObj) ||
         TResultat::ChercherInterface(AIID, AObj);
}

Chaine TResultatSaisieHttp_::Etiquette() {
  if (EstErreurCritique()) return u"[Erreur Critique]";
  if (EstErreur()) return u"[Erreur]";
  if (EstAnnulation()) return u"[Annulation]";
  if (EstSucces()) return u"[Succes]";
  return u"[Type indeterminé ??]";
}

Chaine TResultatSaisieHttp_::GetMessage() { return u"ResultatSaisieHttp " + Etiquette() + u" " + FMessage; }

void TResultatSaisieHttp_::Lever() { LeverResultatSaisie(static_cast<IResultatSaisieHttp*>(this)); }

void TResultatSaisieHttp_::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->WriteString(FMessage);
  AFormatter->WriteCardinal(FDonnee);
}

void TResultatSaisieHttp_::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadString(FMessage));
  ExigerLecture(AFormatter->ReadCardinal(FDonnee));
}

Chaine TErreurCritiqueXmlSaisieHttp::GetMessage() { return u"Erreur deserialisation Xml " + FMessage; }

// ------------------------------------------------------------ TResultatArticleSaisieHttp_

TResultatArticleSaisieHttp_::TResultatArticleSaisieHttp_() = default;

TResultatArticleSaisieHttp_::TResultatArticleSaisieHttp_(const IPtr<IXiClientServeurBase>& ATable,
                                                         uint32_t ANumeroArticle, uint32_t ADonnee,
                                                         const Chaine& AMessage)
    : TResultatSaisieHttp_(ADonnee, AMessage), FTable(ATable), FNumeroArticle(ANumeroArticle) {}

TResultatArticleSaisieHttp_::~TResultatArticleSaisieHttp_() = default;

bool TResultatArticleSaisieHttp_::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TResultatArticleSaisieHttp_, IResultatArticleSaisieHttp>(this, AIID, AObj) ||
         TResultatSaisieHttp_::ChercherInterface(AIID, AObj);
}

void TResultatArticleSaisieHttp_::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  // The ident and the name are found before anything is written: a missing
  // row leaves no half-written result behind.
  Chaine nomNetXi;
  uint32_t ident = 0;
  if (FTable) {
    ident = FTable->GetIdentDeNumeroAvecException(FNumeroArticle);
    if (const IPtr<INetXiBase> netXi = FTable->GetNetXi()) nomNetXi = netXi->GetNom();
  } else if (FNumeroArticle != 0) {
    throw EWriteError(u"Article " + IntToStr(FNumeroArticle) + u" sans table");
  }
  TResultatSaisieHttp_::Serialiser(AFormatter, AFormat);
  AFormatter->WriteString(nomNetXi);
  AFormatter->WriteCardinal(ident);
}

void TResultatArticleSaisieHttp_::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultatSaisieHttp_::Deserialiser(AFormatter, AFormat);
  Chaine nomNetXi;
  ExigerLecture(AFormatter->ReadString(nomNetXi));
  uint32_t ident = 0;
  ExigerLecture(AFormatter->ReadCardinal(ident));
  FTable.reset();
  FNumeroArticle = 0;
  if (!nomNetXi.empty()) {
    FTable = NetXiDuContexte(AFormatter, nomNetXi)->GetXiClientServeur();
    FNumeroArticle = FTable->GetNumeroDIdentAvecException(ident);
  } else if (ident != 0) {
    // An ident means nothing without its table.
    throw EReadError(u"Article " + IntToStr(ident) + u" sans table");
  }
}

// ------------------------------------------------------------ TResultatOperationSaisieHttp

bool TResultatOperationSaisieHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TResultatOperationSaisieHttp, IResultatOperationSaisieHttp, IResultatSaisieHttp>(
             this, AIID, AObj) ||
         TResultat::ChercherInterface(AIID, AObj);
}

bool TResultatOperationSaisieHttp::ContientErreurCritique() {
  for (const IPtr<IResultat>& resultat : FResultats) {
    const IPtr<IResultatSaisieHttp> saisie = Supports<IResultatSaisieHttp>(resultat);
    if (saisie && saisie->EstErreurCritique()) return true;
  }
  return false;
}

bool TResultatOperationSaisieHttp::EstErreur() {
  if (ContientErreurCritique()) return false;
  for (const IPtr<IResultat>& resultat : FResultats)
    if (resultat->EstErreur()) return true;
  return false;
}

bool TResultatOperationSaisieHttp::EstAnnulation() {
  if (EstErreur()) return false;
  for (const IPtr<IResultat>& resultat : FResultats)
    if (resultat->EstAnnulation()) return true;
  return false;
}

bool TResultatOperationSaisieHttp::ContientSucces() {
  if (EstAnnulation()) return false;
  for (const IPtr<IResultat>& resultat : FResultats) {
    const IPtr<IResultatSaisieHttp> saisie = Supports<IResultatSaisieHttp>(resultat);
    if (saisie && saisie->EstSucces()) return true;
  }
  return false;
}

void TResultatOperationSaisieHttp::Lever() { LeverResultatSaisie(static_cast<IResultatSaisieHttp*>(this)); }

bool TResultatOperationSaisieHttp::AjouterException(const Exception& AException) {
  if (auto* avecResultat = dynamic_cast<IExceptionAvecResultat*>(const_cast<Exception*>(&AException))) {
    if (const IPtr<IResultat> resultat = avecResultat->GetResultat()) {
      AjouterResultatSaisie(resultat);
      return true;
    }
  }
  AjouterResultat(IPtr<IResultat>(static_cast<IResultatSaisieHttp*>(new TErreurCritiqueSaisieHttp(AException.Message()))));
  return true;
}

bool TResultatOperationSaisieHttp::AjouterResultatSaisie(const IPtr<IResultat>& AResultat) {
  const IPtr<IResultatSaisieHttp> saisie = Supports<IResultatSaisieHttp>(AResultat);
  if (!saisie) return true;
  const bool erreur = saisie->EstErreur();
  const bool critique = saisie->EstErreurCritique();
  if (!erreur && !critique && !saisie->EstAnnulation() && !saisie->EstSucces()) return true;
  if (saisie->NombreResultats() > 0) {
    for (const IPtr<IResultat>& sousResultat : saisie->GetResultats()) AjouterResultat(sousResultat);
  } else {
    AjouterResultat(AResultat);
  }
  if (erreur || critique) {
    FMessage = saisie->GetMessage();
    Lever();
  }
  return saisie->EstSucces();
}

bool TResultatOperationSaisieHttp::GetResultatSignificatif(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  if (FResultats.empty()) return false;
  if (!(ContientErreurCritique() || EstErreur() || EstAnnulation() || ContientSucces())) return false;
  AResultat = IPtr<IResultat>(static_cast<IResultatSaisieHttp*>(this));
  return true;
}

void TResultatOperationSaisieHttp::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->WriteString(FMessage);
}

void TResultatOperationSaisieHttp::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  ExigerLecture(AFormatter->ReadString(FMessage));
}

void DeclarerResultatsSaisieHttp() {
  EResultatSaisieHttp::DeclarerMetaInfoClasse();
  TResultatSaisieHttp_::GetMetaInfoClasse();
  TErreurSaisieHttp::GetMetaInfoClasse();
  TErreurCritiqueSaisieHttp::GetMetaInfoClasse();
  TErreurCritiqueXmlSaisieHttp::GetMetaInfoClasse();
  TAnnulationSaisieHttp::GetMetaInfoClasse();
  TSuccesSaisieHttp::GetMetaInfoClasse();
  TResultatArticleSaisieHttp_::GetMetaInfoClasse();
  TErreurArticleSaisieHttp::GetMetaInfoClasse();
  TAnnulationArticleSaisieHttp::GetMetaInfoClasse();
  TSuccesArticleSaisieHttp::GetMetaInfoClasse();
  TResultatOperationSaisieHttp::GetMetaInfoClasse();
}
