#include "link/LectureBaseServeurHttp.h"

#include <exception>

#include "datacore/NetBase.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/I_Resultat.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/RessourcesFicheNetClient.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"

namespace EcnPrincipalServeurHttp {

namespace {

// A result and its sub-results on one line, for the journal.
Chaine TexteResultat(const IPtr<IResultat>& AResultat, const Chaine& ASansResultat) {
  if (!AResultat) return ASansResultat;
  Chaine texte;
  I_Resultat::MessageComplet(AResultat, false, u" - ", texte);
  return texte.empty() ? ASansResultat : texte;
}

// A reading that failed may have gone far enough for the base to be the
// published one: the instanciator publishes the base of number 0 as soon as
// its files are read, before the main server's services are fetched (which
// fails when the main server has just gone). The base is closed as a failed
// opening of its files closes it: the instanciator withdraws it (and the
// main server's interlocutor forgets it), the main server hears that it is
// unloaded, its tables are emptied. Freed without this, it stayed the
// published base, a pointer to freed memory, and every later base was
// refused ("Impossible de publier deux bases"): the program never loaded a
// base again.
void FermerBaseNonLue(TNetBase* ANetBase) {
  try {
    ANetBase->Fermer();
  } catch (const std::exception&) {
    // The base is freed next whatever its closing said.
  }
}

}  // namespace

bool LireBase(TNetBase* ANetBase, TStream* AFlux, bool AVerifierVersions, bool& AVersionsIncompatibles,
              IProgression* AProgression, Chaine& ANom, Chaine& AErreur) {
  AVersionsIncompatibles = false;
  ANom.clear();
  AErreur.clear();
  if (ANetBase == nullptr || AFlux == nullptr) {
    AErreur = LoadResString(rsLienLectureSansBase);
    return false;
  }
  bool lectureDebutee = false;
  try {
    // One size-carrying formatter for the name and the files: a string has
    // the same bytes under either formatter.
    TBinaryFormatterWithSize lecteur(TEncoding::UTF8(), true, AFlux, false, nullptr);
    lecteur.ReadString(ANom);
    // A stream without a file name carries no base: nothing more is read.
    if (ANom.empty()) {
      AErreur = LoadResString(rsLienFluxSansNomBase);
      return false;
    }
    // The base takes the main server's file name before its files are read
    // (its copies and its users' files are named after it); only the path
    // changes, nothing is written. A name the base refuses raises: no base.
    ANetBase->SetNomBase(ANom, true);
    lectureDebutee = true;
    IPtr<IResultat> erreur;
    ANetBase->LireDepuisFluxAgglomere(&lecteur, AProgression, erreur);
    if (erreur) {
      AErreur = TexteResultat(erreur, LoadResString(rsLienBaseNonChargee));
    } else if (!ANetBase->EstOperationEnCours(onb_Chargee)) {
      AErreur = LoadResString(rsLienBaseNonChargee);
    } else if (AVerifierVersions &&
               Type_ProduitMorvaneKelsa::VersionsDifferentes(
                   Type_ProduitMorvaneKelsa::TronquerVersion(ANetBase->GetVersionFichierLu(), 3),
                   Type_ProduitMorvaneKelsa::TronquerVersion(ANetBase->GetVersionProgramme(), 3))) {
      AVersionsIncompatibles = true;
      AErreur = Format(LoadResString(rsLienVersionsLueEtProgramme),
                       {Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(ANetBase->GetVersionFichierLu(), u".", 0),
                        Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(ANetBase->GetVersionProgramme(), u".", 0)});
    } else {
      return true;
    }
  } catch (EResultat& E) {
    AErreur = TexteResultat(E.GetResultat(), E.Message());
  } catch (const Exception& E) {
    AErreur = E.Message();
  } catch (const std::exception& E) {
    AErreur = DepuisUtf8(E.what());
  }
  if (lectureDebutee) FermerBaseNonLue(ANetBase);
  return false;
}

void EcrireBaseCouranteDansFlux(TNetBase* ANetBase, TMemoryStream* AFlux, IProgression* AProgression,
                                IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (ANetBase == nullptr || AFlux == nullptr) return;
  TBinaryFormatterWithSize ecriture(TEncoding::UTF8(), true, AFlux, false, nullptr);
  ANetBase->DebuterOperation(onb_Ecriture);
  try {
    ANetBase->Ecrire(&ecriture, AProgression, AErreur, nullptr);
  } catch (...) {
    ANetBase->TerminerOperation(onb_Ecriture);
    throw;
  }
  ANetBase->TerminerOperation(onb_Ecriture);
}

}  // namespace EcnPrincipalServeurHttp
