#include "link/OrdresEnregistrementBase.h"

#include <memory>

#include "datacore/ComportementCS.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "foundation/BaseCourante.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/CheminFichier.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Fichier.h"
#include "foundation/I_Resultat.h"
#include "foundation/Repertoire.h"
#include "link/MkClient.h"
#include "link/NetUser.h"
#include "link/RessourcesLien.h"
#include "platform/Encodage.h"
#include "platform/Environnement.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

namespace {

const TResourceString rsLienNomMachineInconnu{"lien.NomMachineInconnu",
                                              u"Le nom de ce poste n'a pas pu être obtenu"};
const TResourceString rsLienNomCopieBaseInvalide{"lien.NomCopieBaseInvalide",
                                                 u"Nom de copie de la base invalide : %s"};
const TResourceString rsLienCopieBaseNonEcrite{"lien.CopieBaseNonEcrite",
                                               u"Copie de la base non écrite : %s"};
const TResourceString rsLienCopieBaseEcrite{"lien.CopieBaseEcrite", u"Copie de la base écrite : %s"};

// The main server's interlocutor; nil when none is registered.
IPtr<IInterlocuteur> InterlocuteurServeur() {
  IPtr<IInterlocuteur> interlocuteur;
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs())
    gestionnaire->GetInterlocuteur(1, interlocuteur);
  return interlocuteur;
}

void SignalerTraitementBases(bool AEnCours) {
  if (auto* application = dynamic_cast<TApplicationCommuneMorvane*>(TInstanceApplicationMorvane::Instance()))
    application->SignalerTraitementBases(AEnCours);
}

// A name to put in a folder: not empty, no separator, not "." or "..".
bool EstNomSimple(const Chaine& ANom) {
  if (ANom.empty() || ANom == u"." || ANom == u"..") return false;
  return ANom.find_first_of(u"/\\:") == Chaine::npos;
}

// The base's file name without its folder and its extension.
Chaine NomSansDossierNiExtension(const Chaine& AChemin) {
  const size_t separateur = AChemin.find_last_of(u"/\\:");
  Chaine nom = separateur == Chaine::npos ? AChemin : AChemin.substr(separateur + 1);
  const size_t point = nom.find_last_of(u'.');
  if (point != Chaine::npos) nom.resize(point);
  return nom;
}

Chaine RepertoireTemp() {
  Chaine valeur;
  if (LireVariableEnvironnement(u"TEMP", valeur) && !valeur.empty()) return valeur;
  return RepertoireTemporaireSysteme();
}

// The order that asks the copies answers nothing of their fate: each copy
// is told in the program's journal, where it went, or, when it could not be
// written (a full disk, a folder that refuses it), the reason.
void JournaliserCopie(const Chaine& AChemin, const IPtr<IResultat>& AErreur) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  Chaine detail;
  if (AErreur) I_Resultat::MessageComplet(AErreur, false, u"\r\n", detail);
  journaux->AjouterEvenement(
      LoadResString(ConstJournalEvenements_RS_IdBase),
      LoadResString(AErreur ? I_JournalEvenements_RS_PrioriteErreur : I_JournalEvenements_RS_PrioriteInfo),
      Format(LoadResString(AErreur ? rsLienCopieBaseNonEcrite : rsLienCopieBaseEcrite), {AChemin}), detail, 1);
}

// The main server's copy is asked first, then this side's is written. The
// answers are not looked at: a failure on the main server's side (its
// exception comes back in place of the answer) must not keep this side
// from writing its own copy.
void EnvoyerEtTraiterLocalement(TCommandeEnregistrerBaseClientEtServeur& ACommande) {
  IPtr<IResultat> ignore;
  try {
    ACommande.Envoyer(nullptr, 128, ignore);
  } catch (const Exception&) {
    // Ignored on purpose, as the answer is (see above).
  }
  ACommande.Envoyer(TComportementLocal::Classe(), 0, ignore);
}

}  // namespace

// ------------------------------------------ TOrdreDemanderEnregistrementBaseClientEtServeur

MK_DEFINIR_SERIALIZABLE(TOrdreDemanderEnregistrementBaseClientEtServeur, TRequeteReseau)

TOrdreDemanderEnregistrementBaseClientEtServeur::TOrdreDemanderEnregistrementBaseClientEtServeur(bool ALiberationAuto)
    : TRequeteReseau(ALiberationAuto) {}

TOrdreDemanderEnregistrementBaseClientEtServeur::TOrdreDemanderEnregistrementBaseClientEtServeur(
    IInterlocuteur* AInterlocuteur, const Chaine& ARepertoire, bool AAvecRelecture)
    : TRequeteReseau(AInterlocuteur), FRepertoire(ARepertoire), FAvecRelecture(AAvecRelecture) {}

void TOrdreDemanderEnregistrementBaseClientEtServeur::EcrireRequete(IFormatter* AFormatter,
                                                                    TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteString(FRepertoire);
  AFormatter->WriteBoolean(Boolean(FAvecRelecture));
}

void TOrdreDemanderEnregistrementBaseClientEtServeur::LireRequete(IFormatter* AFormatter,
                                                                  TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::LireRequete(AFormatter, AFormat);
  AFormatter->ReadString(FRepertoire);
  Boolean relecture;
  AFormatter->ReadBoolean(relecture);
  FAvecRelecture = relecture;
}

void TOrdreDemanderEnregistrementBaseClientEtServeur::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  const IPtr<IInterlocuteur> interlocuteur = InterlocuteurServeur();
  {
    TCommandeEnregistrerBaseClientEtServeur commande(FRepertoire, 0, interlocuteur.get(),
                                                     TCommandeEnregistrerBaseClientEtServeur::cSuffixeMemoire);
    EnvoyerEtTraiterLocalement(commande);
  }
  if (!FAvecRelecture) return;
  SignalerTraitementBases(true);
  try {
    EnregistrerRelecture(interlocuteur.get());
  } catch (...) {
    SignalerTraitementBases(false);
    throw;
  }
  SignalerTraitementBases(false);
}

void TOrdreDemanderEnregistrementBaseClientEtServeur::EnregistrerRelecture(IInterlocuteur* AInterlocuteur) {
  TMemoryStream flux;
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  TNetBase* base0 = ListeNetBases::NetBase(0);
  const Chaine nomBase = base0->GetNomBase();
  if (nomBase.empty() || !TFile::Exists(nomBase)) {
    // A base held in memory only (the published base downloaded from the
    // main server bears the main server's file name but has no file of its
    // own): its own write gives the same agglomerated stream that its files
    // would hold.
    IPtr<IResultat> erreur;
    base0->Ecrire(&formatter, nullptr, erreur, nullptr);
    if (erreur) throw EExceptionNet(erreur);
  } else {
    base0->EcrireDansFluxAgglomere(&formatter, false);
  }
  flux.SetPosition(0);

  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  const int32_t baseCourante = Stockage::BaseCourante;
  bool courantChange = false;
  int32_t rang = -1;
  try {
    rang = liste->RangLibre();
    Stockage::ChangerBaseCourante(rang);
    courantChange = true;
    TNetBase* copie = liste->GetNetBase(rang);
    if (copie == nullptr) throw Exception(Format(LoadResString(rsLienRangBaseFichierExterneInconnu), {rang}));
    copie->SetNomBase(nomBase, true);
    IPtr<IResultat> erreur;
    copie->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
    TCommandeEnregistrerBaseClientEtServeur commande(FRepertoire, rang, AInterlocuteur,
                                                     TCommandeEnregistrerBaseClientEtServeur::cSuffixeFichier);
    IPtr<IResultat> ignore;
    commande.Envoyer(TComportementLocal::Classe(), 0, ignore);
  } catch (...) {
    if (rang >= 0 && liste->NetBaseAssignee(rang)) {
      TNetBase* copie = liste->GetNetBase(rang, IPtr<IInstanciateurBase>());
      if (copie != nullptr && copie->EstChargee()) copie->LibererBase();
      liste->FreeNetBase(rang);
    }
    if (courantChange) Stockage::ChangerBaseCourante(baseCourante);
    throw;
  }
  TNetBase* copie = liste->GetNetBase(rang, IPtr<IInstanciateurBase>());
  if (copie != nullptr && copie->EstChargee()) copie->LibererBase();
  liste->FreeNetBase(rang);
  Stockage::ChangerBaseCourante(baseCourante);
}

// ------------------------------------------ TCommandeEnregistrerBaseClientEtServeur

MK_DEFINIR_SERIALIZABLE(TCommandeEnregistrerBaseClientEtServeur, TCommandeReseau)

TCommandeEnregistrerBaseClientEtServeur::TCommandeEnregistrerBaseClientEtServeur(bool ALiberationAuto)
    : TCommandeReseau(ALiberationAuto) {}

TCommandeEnregistrerBaseClientEtServeur::TCommandeEnregistrerBaseClientEtServeur(const Chaine& ARepertoire,
                                                                                 int32_t ANumeroBase,
                                                                                 IInterlocuteur* AInterlocuteur,
                                                                                 const Chaine& ASuffixe)
    : TCommandeReseau(AInterlocuteur), FRepertoire(ARepertoire), FSuffixe(ASuffixe), FNumeroBase(ANumeroBase) {}

void TCommandeEnregistrerBaseClientEtServeur::EcrireRequete(IFormatter* AFormatter,
                                                            TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::EcrireRequete(AFormatter, AFormat);
  AFormatter->WriteInteger(FNumeroBase);
  AFormatter->WriteString(FRepertoire);
  AFormatter->WriteString(FSuffixe);
}

void TCommandeEnregistrerBaseClientEtServeur::LireRequete(IFormatter* AFormatter,
                                                          TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::LireRequete(AFormatter, AFormat);
  AFormatter->ReadInteger(FNumeroBase);
  AFormatter->ReadString(FRepertoire);
  AFormatter->ReadString(FSuffixe);
}

Chaine TCommandeEnregistrerBaseClientEtServeur::PartieMachine() {
  const Chaine hote = NomMachineLocale();
  if (hote.empty()) throw Exception(LoadResString(rsLienNomMachineInconnu));
  if (TMkClientDonnees* client = NetUser::GetClientDonnees())
    return Format(u"%s_%d", {hote, client->IdentConnexion()});
  return hote;
}

Chaine TCommandeEnregistrerBaseClientEtServeur::RepertoireUtilisable(const Chaine& ARepertoire,
                                                                     const Chaine& AMachine) {
  bool present = !ARepertoire.empty() && TDirectory::Exists(ARepertoire);
  if (!present && !ARepertoire.empty()) present = TDirectory::CreateDirectory(ARepertoire);
  bool utilisable = false;
  if (present) {
    const Chaine essai = TPath::Make(ARepertoire, Format(u"fichierTest_%s.txt", {AMachine}));
    try {
      TFileStream sonde(essai, TFileStream::fmCreate);
      utilisable = true;
    } catch (const Exception&) {
      // A folder that takes no file is not usable: the copy goes to TEMP.
    }
    TFile::Delete(essai);
  }
  return utilisable ? ARepertoire : RepertoireTemp();
}

void TCommandeEnregistrerBaseClientEtServeur::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  if (FNumeroBase < 0) throw Exception(Format(LoadResString(rsLienRangBaseFichierExterneInconnu), {FNumeroBase}));
  TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(FNumeroBase, IPtr<IInstanciateurBase>());
  if (base == nullptr)
    throw Exception(Format(LoadResString(rsLienRangBaseFichierExterneInconnu), {FNumeroBase}));
  const Chaine machine = PartieMachine();
  const Chaine nom = Format(u"%s_%s_%s.SAV", {NomSansDossierNiExtension(base->GetNomBase()), machine, FSuffixe});
  // The base's name, the host's and the suffix come from elsewhere: none
  // may lead the copy out of its folder.
  if (!EstNomSimple(nom) || !EstNomSimple(machine) || !EstNomSimple(FSuffixe))
    throw Exception(Format(LoadResString(rsLienNomCopieBaseInvalide), {nom}));
  const Chaine chemin = TPath::Make(RepertoireUtilisable(FRepertoire, machine), nom);

  TMemoryStream flux;
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  base->DebuterOperation(onb_IdentifiantMasque);
  try {
    IPtr<IResultat> erreur;
    base->Ecrire(&formatter, nullptr, erreur, nullptr);
    if (erreur) {
      AResultat = erreur;
    } else {
      // Through the atomic writer: a copy that cannot be written whole
      // leaves an earlier copy of the same name as it was.
      flux.SaveToFile(chemin);
      FFichierEcrit = chemin;
    }
  } catch (const Exception& e) {
    AResultat = NouvelleErreur(e.Message());
  }
  base->TerminerOperation(onb_IdentifiantMasque);
  JournaliserCopie(chemin, AResultat);
}

void DeclarerOrdresEnregistrementBase() {
  TOrdreDemanderEnregistrementBaseClientEtServeur::GetMetaInfoClasse();
  TCommandeEnregistrerBaseClientEtServeur::GetMetaInfoClasse();
}
