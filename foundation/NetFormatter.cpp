#include "foundation/NetFormatter.h"

#include "foundation/RessourcesFondation.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/OperationsFichiers.h"

namespace {

// The stream of the file's network file, whose encoding becomes the class's.
TStream* FluxFichierReseau(INetFichierBase* ANetFichier, TEncoding* AEncodage) {
  const IPtr<IFormatter> fichierReseau = ANetFichier->GetFormatterFichierReseau();
  if (!fichierReseau) throw EInvalidOperation(LoadResString(rsFichierReseauFerme));
  fichierReseau->SetEncoding(AEncodage);
  return fichierReseau->GetStream();
}

}  // namespace

MK_DEFINIR_CLASSE(TNetFormatter, TBinaryFormatter, nullptr)

TNetFormatter::TNetFormatter(INetFichierBase* ANetFichier, TEncoding* AEncodageFichier)
    : TBinaryFormatter(AEncodageFichier, true, FluxFichierReseau(ANetFichier, AEncodageFichier), false, nullptr),
      FNetFichier(ANetFichier) {}

TNetFormatter::TNetFormatter(IFormatter* AFormatter)
    : TBinaryFormatter(AFormatter->GetEncoding(), true, AFormatter->GetStream(), false, nullptr) {}

bool TNetFormatter::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetFormatter, INetFormatter, INetTranslateurNomNetDonnee>(this, AIID, AObj) ||
         TBinaryFormatter::ChercherInterface(AIID, AObj);
}

void TNetFormatter::LireEntete(IPtr<IResultat>& AErreur) { AErreur = nullptr; }

bool TNetFormatter::EstDonneeSuivante() { return false; }

void TNetFormatter::LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) {
  ANetDonnee = nullptr;
  AErreur = nullptr;
}

bool TNetFormatter::EstCommandeSuivante() { return false; }

void TNetFormatter::LireCommande(TObject*& ACommande, IPtr<IResultat>& AErreur) {
  ACommande = nullptr;
  AErreur = nullptr;
}

void TNetFormatter::EcrireEntete(IPtr<IResultat>& AErreur) { AErreur = nullptr; }

void TNetFormatter::EcrireNetDonnee(TObject*, IPtr<IResultat>& AErreur) { AErreur = nullptr; }

void TNetFormatter::EcrireCommande(TObject*, IPtr<IResultat>& AErreur) { AErreur = nullptr; }

void TNetFormatter::TraduireNomNetDonnee(const Chaine& ANom, const TypeVersion&, Chaine& ANomTraduit) {
  ANomTraduit = ANom;
}

void TNetFormatter::GetInterfaceOptionnelle(IPtr<IInterface>& AInterface) { AInterface.reset(); }

int32_t TNetFormatter::GetTailleEntete() { return 0; }

TEncoding* TNetFormatter::GetEncodageFichier() { return TEncoding::UTF8(); }

bool TNetFormatter::Accepte(uint16_t, const Chaine&, IFormatter*) { return false; }

bool NetFormatter::CopierFichier(const Chaine& ASource, const Chaine& ADestination, bool AEcraser) {
  return ::CopierFichier(ASource, ADestination, !AEcraser);
}
