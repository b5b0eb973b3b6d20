#include "datacore/NetParametresBase.h"

#include <algorithm>

#include "datacore/FormesCommandeModification.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/AssociationStringObject.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "platform/Chaines.h"
#include "platform/Encodage.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

using FormesCommandeModification::VerifierEcriture;
using FormesCommandeModification::VerifierLecture;

namespace {

[[noreturn]] void LeverLectureFichier(const Chaine& AMessage) {
  throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(AMessage)));
}

}  // namespace

// ------------------------------------------------------------ TNetParametresBase

MK_DEFINIR_CLASSE(TNetParametresBase, TObjetInterfacable, nullptr)

TNetParametresBase::TNetParametresBase(TNetBase* ANetBase, TParametresBase* AParametres, const Chaine& ANom)
    : TObjetInterfacable(false),
      FNom(ANom),
      FNetBase(ANetBase),
      FParametres(AParametres),
      FConvertisseurs(ANetBase != nullptr ? ANetBase->GetDictionnaireConvertisseurs() : nullptr) {
  // A copy of a base works on the blocks of the base it copies: their
  // persistence stays that base's.
  if (FParametres != nullptr && (FNetBase == nullptr || !FNetBase->EstOperationEnCours(onb_BaseCopie)))
    FParametres->SetPersistance(IPtr<IPersistanceParametresBase>(this));
}

TNetParametresBase::~TNetParametresBase() {
  if (FParametres != nullptr && FParametres->Persistance().get() == static_cast<IPersistanceParametresBase*>(this))
    FParametres->SetPersistance(nullptr);
}

bool TNetParametresBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetParametresBase, IPersistanceParametresBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TNetParametresBase::Lire(IFormatter* AFormatter) {
  Chaine nom;
  VerifierLecture(AFormatter->ReadString(nom));
  if (!SameText(nom, FNom)) LeverLectureFichier(LoadResString(rsNomParametresBaseIncorrect));
}

void TNetParametresBase::Ecrire(IFormatter* AFormatter) { VerifierEcriture(AFormatter->WriteString(FNom)); }

void TNetParametresBase::EcrireCanary(IFormatter* AFormatter) {
  VerifierEcriture(AFormatter->WriteCardinal(cCanaryParametresBase));
}

void TNetParametresBase::VerifierCanary(IFormatter* AFormatter) {
  uint32_t canary = 0;
  VerifierLecture(AFormatter->ReadCardinal(canary));
  if (canary != cCanaryParametresBase) LeverLectureFichier(LoadResString(rsCanaryParametresNonVerifie));
}

void TNetParametresBase::AvantModification() {
  if (FNetBase == nullptr || !FNetBase->EnTransaction()) return;
  const IPtr<INetBaseTrans> base = Supports<INetBaseTrans>(static_cast<IInfosNetBase*>(FNetBase));
  if (!base) return;
  // Each level keeps the block as that level first found it.
  IPtr<ITransactionBase> transaction = base->GetTransactionCourante();
  while (transaction) {
    if (auto* infos =
            dynamic_cast<TInfosRollbackParametresBase*>(transaction->GetInfosSupplementaires(cNomInfosTransParametresBase)))
      infos->AddBackupSiNecessaire(this);
    transaction = transaction->GetTransactionEnglobante();
  }
}

void TNetParametresBase::EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres,
                                              bool AOption) {
  EnregistrerModification(AOperation, AParametres, AOption);
}

bool TNetParametresBase::SansEnregistrement() { return ModificationLocale(); }

void TNetParametresBase::EnregistrerModification(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres,
                                                 bool AOption) {
  if (FNetBase == nullptr) return;
  if (const IPtr<IGestionNetModifParametreBase> gestion =
          Supports<IGestionNetModifParametreBase>(static_cast<IInfosNetBase*>(FNetBase)))
    gestion->EnregistrerModification(FNom, AOperation, AParametres, AOption);
}

bool TNetParametresBase::ModificationLocale() {
  if (FNetBase == nullptr) return true;
  if (FNetBase->GetModeClientServeur()) return false;
  if (FNetBase->EstChargee())
    if (ISessionDeTravail* session = FNetBase->GetSessionDeTravail()) session->SignalerModification();
  return true;
}

uint32_t TNetParametresBase::GetNumeroBase() { return FNetBase != nullptr ? FNetBase->GetNumeroBase() : 0; }

Chaine TNetParametresBase::GetNomBase() { return FNetBase != nullptr ? FNetBase->GetNomBase() : Chaine(); }

bool TNetParametresBase::EstBaseChargee() { return FNetBase != nullptr && FNetBase->EstChargee(); }

// ------------------------------------------------ TDictionnaireNetParametresBase

MK_DEFINIR_CLASSE(TDictionnaireNetParametresBase, TObject, nullptr)

TDictionnaireNetParametresBase::~TDictionnaireNetParametresBase() {
  for (TNetParametresBase* netParametres : FNetParametres) delete netParametres;
}

void TDictionnaireNetParametresBase::AjouterNetParametresBase(TNetParametresBase* ANetParametres) {
  if (GetParametre(ANetParametres->GetNom()) != nullptr) {
    delete ANetParametres;
    throw EListError(LoadResString(rsDoublonsNonAutorises));
  }
  FNetParametres.push_back(ANetParametres);
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const Chaine& ANom) const {
  const auto it = std::find_if(FNetParametres.begin(), FNetParametres.end(),
                               [&](TNetParametresBase* ANetParametres) { return ANetParametres->GetNom() == ANom; });
  return it != FNetParametres.end() ? *it : nullptr;
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametreParRang(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= Nombre()) throw EListError(LoadResString(rsElementIntrouvable));
  return FNetParametres[AIndice];
}

// ------------------------------------------------------ TNetDonneeParametresBase

MK_DEFINIR_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee, nullptr)

TNetDonneeParametresBase::TNetDonneeParametresBase(TNetBase* ANetBase)
    : TCustomNetDonnee(ANetBase, cNomNetDonneeParametresBase), FDictionnaire(new TDictionnaireNetParametresBase) {}

TNetDonneeParametresBase::~TNetDonneeParametresBase() = default;

void TNetDonneeParametresBase::AjouterNetParametresBase(TNetParametresBase* ANetParametres) {
  if (ANetParametres != nullptr) FDictionnaire->AjouterNetParametresBase(ANetParametres);
}

void TNetDonneeParametresBase::AppliquerModification(TCommandeModification* ACommande, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
  if (commande == nullptr) return;
  TNetParametresBase* netParametres = FDictionnaire->GetParametre(commande->GetNomParametres());
  if (netParametres == nullptr || netParametres->GetParametres() == nullptr) return;
  netParametres->GetParametres()->ExecuterOperation(commande->GetOperation(), commande->GetValeurs());
}

void TNetDonneeParametresBase::LireEntete(IFormatter*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetDonneeParametresBase::LireDonnee(IFormatter*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetDonneeParametresBase::EcrireEntete(IFormatter*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetDonneeParametresBase::EcrireDonnee(IFormatter*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

// -------------------------------------------------- TInfosRollbackParametresBase

MK_DEFINIR_CLASSE(TInfosRollbackParametresBase, TInfosTransactionSupplementaire, nullptr)

TInfosRollbackParametresBase::TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictParametres)
    : TInfosTransactionSupplementaire(cNomInfosTransParametresBase), FDictParametres(ADictParametres) {}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

bool TInfosRollbackParametresBase::EstSauvegarde(const Chaine& ANom) const {
  return FAssociationNomParametreStreamBackup && FAssociationNomParametreStreamBackup->Valeur(ANom) != nullptr;
}

void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase* ANetParametres) {
  if (!FAssociationNomParametreStreamBackup)
    FAssociationNomParametreStreamBackup.reset(new TAssociationStringObject(true, false));
  if (FAssociationNomParametreStreamBackup->Valeur(ANetParametres->GetNom()) != nullptr) return;
  auto* formatter = new TBinaryFormatter(TEncoding::UTF8(), true, new TMemoryStream, true, nullptr);
  try {
    ANetParametres->Ecrire(formatter);
  } catch (...) {
    // A block that cannot be copied has no backup: a rollback leaves it as
    // it is, and the change itself goes on.
    delete formatter;
    return;
  }
  FAssociationNomParametreStreamBackup->Associer(ANetParametres->GetNom(), formatter);
}

void TInfosRollbackParametresBase::Rollback(IInterface*, TObject*) {
  if (!FAssociationNomParametreStreamBackup) return;
  Chaine nom;
  TObject* objet = nullptr;
  for (bool suite = FAssociationNomParametreStreamBackup->PremierePaire(nom, objet); suite;
       suite = FAssociationNomParametreStreamBackup->PaireSuivante(nom, objet)) {
    TNetParametresBase* netParametres = FDictParametres != nullptr ? FDictParametres->GetParametre(nom) : nullptr;
    if (netParametres == nullptr) continue;
    auto* formatter = static_cast<TBinaryFormatter*>(objet);
    formatter->GetStream()->SetPosition(0);
    netParametres->Lire(formatter);
  }
}

// ---------------------------------------------- TCommandeModificationParametreBase

MK_DEFINIR_SERIALIZABLE(TCommandeModificationParametreBase, TCommandeModification)

TCommandeModificationParametreBase::TCommandeModificationParametreBase(bool ALiberationAuto)
    : TCommandeModification(ALiberationAuto), FValeurs(new TDictionnaireParametres) {}

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee,
                                                                       const Chaine& ANomParametres,
                                                                       uint32_t AOperation,
                                                                       TOpenArray<IPtr<ICustomParametre>> AParametres)
    : TCommandeModification(ANetDonnee, false),
      FNomParametres(ANomParametres),
      FOperation(AOperation),
      FValeurs(new TDictionnaireParametres) {
  for (const IPtr<ICustomParametre>& parametre : AParametres) {
    FValeurs->Add(parametre->GetNom(), parametre);
    FOrdre.push_back(parametre);
  }
}

TCommandeModificationParametreBase::~TCommandeModificationParametreBase() = default;

void TCommandeModificationParametreBase::EcrireDonneesCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  VerifierEcriture(AFormatter->WriteString(FNomParametres));
  VerifierEcriture(AFormatter->WriteInteger(static_cast<int32_t>(FOperation)));
  VerifierEcriture(AFormatter->WriteInteger(static_cast<int32_t>(FOrdre.size())));
  for (const IPtr<ICustomParametre>& parametre : FOrdre) {
    VerifierEcriture(AFormatter->WriteString(parametre->GetNom()));
    AFormatter->WriteObject(static_cast<IInterface*>(parametre.get()), TFSElements::Classe());
  }
}

void TCommandeModificationParametreBase::LireDonneesCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  FValeurs.reset(new TDictionnaireParametres);
  FOrdre.clear();
  VerifierLecture(AFormatter->ReadString(FNomParametres));
  int32_t operation = 0;
  VerifierLecture(AFormatter->ReadInteger(operation));
  FOperation = static_cast<uint32_t>(operation);
  int32_t nombre = 0;
  VerifierLecture(AFormatter->ReadInteger(nombre));
  if (nombre < 0)
    LeverLectureFichier(Format(LoadResString(rsCommandeParametreNombreValeurs), {FNomParametres, nombre}));
  for (int32_t i = 0; i < nombre; ++i) {
    Chaine nom;
    VerifierLecture(AFormatter->ReadString(nom));
    IPtr<IInterface> objet;
    AFormatter->ReadObject(TFSElements::Classe(), objet);
    const IPtr<ICustomParametre> parametre = Supports<ICustomParametre>(objet);
    if (!parametre)
      LeverLectureFichier(Format(LoadResString(rsCommandeParametreValeurInvalide), {FNomParametres, nom}));
    // The element form carries the value alone: the name comes from the
    // command.
    parametre->GetObjet()->SetNom(nom);
    FValeurs->Add(parametre->GetNom(), parametre);
    FOrdre.push_back(parametre);
  }
}

