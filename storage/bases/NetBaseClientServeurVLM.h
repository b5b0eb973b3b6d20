#pragma once
// TNetBaseClientServeurVLM: the grades product's base as the server side of
// the suite opens it. Around the stored school base it adds the link to the
// teachers' offline grade book (INetBaseTessarin, by delegation to the link
// object), refuses files written by products or versions it cannot read,
// proposes a file name when saving under another name, lists the companion
// files of old versions, shows database errors and runs the version-gated
// data corrections after a load. Main thread only.
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/bases/NetBaseVlm.h"

class IResultat;
class TPublisher;
class TListeFormattersClientServeurVLM;

class TNetBaseClientServeurVLM : public TNetBaseVlm {
  MK_CLASSE(TNetBaseClientServeurVLM);

 public:
  TNetBaseClientServeurVLM(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                           TNetFichierParametresClass AClasseFichierParametres,
                           TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                           uint32_t AOperationsInitiales, TBaseXi* ABaseXi);
  ~TNetBaseClientServeurVLM() override;

  void AvantLectureBase(IPtr<IResultat>& AErreur) override;
  void ApresLectureBase(IProgression* AProgression, IPtr<IResultat>& AErreur) override;
  void Recenser() override;
  void ReprendreReglages(TNetBase* AAutreBase) override;
  int32_t VerifierVersionFichier(int32_t ACodeEntete, IPtr<IResultat>& AErreur,
                                 const TypeVersion& AVersionFichier) override;
  void MessageConversion(const TypeVersion& AVersionCible, Chaine& ATexte) override;
  bool DemanderNomEnregistrerSous(const Chaine& ARepertoireInitial, Chaine& ANom, bool& ASuppressionResidus) override;
  void MemoriserBase() override;
  void AjouterFichiersAnnexes(std::vector<Chaine>& AListe) override;
  void InitialiserNouvelleBase(const TInitialiseurNetBase& AInitialiseur, bool ACharger,
                               IPtr<IResultat>& AErreur) override;
  void LireBase(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression, IPtr<IResultat>& AErreur) override;
  bool TraitementApresChargement(const TypeVersion& AVersion, bool AFlag, IProgression* AProgression) override;
  void Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression, IPtr<IResultat>& AErreur,
              IGestionResultatVerrouillageFichier* AGestionnaire) override;
  // The text of the cause (TexteCauseAbandonLecture, no title; that of
  // CommandeSurConversion names AVersionDonnees and the program's version)
  // and True; ResterSilencieux gives no text and False.
  bool TexteErreurOuverture(TypeCauseAbandonLecture ACause, const TypeVersion& AVersionDonnees, Chaine& AMessage,
                            Chaine& ATitre) override;
  void PreparerBaseXi() override;
  void LibererBase() override;

  // The grade-book link (nil: none); the base keeps a reference.
  void SetNetBaseTessarin(INetBaseTessarin* ANetBaseTessarin);
  INetBaseTessarin* GetNetBaseTessarin() const { return FNetBaseTessarin.get(); }

  // Shows the error (its message, "Détail :" and its sub-results' messages)
  // titled "Erreur Base de données" when the option netbase.affichageTrace
  // is on; base number 0 is current for the time of the call.
  void AfficherErreurBase(IResultat* AErreur);

  // The product's refusals by the class of formatter that reads the file
  // (nil: unknown) and the file's name, once the inherited check accepted
  // it with AReponseHeritee: 1 accepted, -1 refused with the message in
  // AErreur, or AReponseHeritee for the other classes.
  static int32_t VerifierVersionSelonFormatter(TNetFormatterClass AClasse, const Chaine& ANomFichier,
                                               const TypeVersion& AVersionFichier, IPtr<IResultat>& AErreur,
                                               int32_t AReponseHeritee);
  // Where the refusals send the user to convert an old base: the session
  // setting "AdresseSiteTelechargement", the maker's site when unset.
  static Chaine AdresseSiteTelechargement();

  // The product's base-file extension: a dot and the product's three-letter
  // code in lower case (".vlm").
  static Chaine ExtensionProduit();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // A base of the product's class: a copy (CreerCopie) then registers the
  // product's stored tables and parameter block, whose writers a base of
  // another class does not have. The formatter class is the product's own.
  TNetBase* CreerInstance(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                          TNetFichierParametresClass AClasseFichierParametres,
                          TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                          TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales,
                          TBaseXi* ABaseXi) override;

 private:
  // A change of the base identifier: the external-file register recomputes
  // its folders from the base file name (not for a copy of the base).
  void SurChangementIdentificateur(TPublisher* APublisher, TOpenArray<Chaine> ASuffixe, void* AData);
  // Ends the subscription of AvantLectureBase when it is still there.
  void DesabonnerIdentificateur();
  // Applies the deleted articles kept by the grade-book group.
  void AppliquerArticlesSupprimes();

  IPtr<INetBaseTessarin> FNetBaseTessarin;
  // The formatter registry seen through a recorder of the last file whose
  // header was read (nil when the base has no registry).
  TListeFormattersClientServeurVLM* FListeMemorisee = nullptr;
  bool FAbonneIdentificateur = false;
};
