#include "datacore/tests/NetBaseEssai.h"

#include <gtest/gtest.h>

#include "foundation/ObjRegistre.h"
#include "foundation/Repertoire.h"
#include "platform/Chaines.h"

using namespace Type_ProduitMorvaneKelsa;

MK_DEFINIR_CLASSE(TXiClasseNB, TXiClasseT, nullptr)

void TBaseXiNB::CreerTables() {
  FClasses = new TXiClasseT();
  AjouterTable(FClasses);
  FAutres = new TXiClasseNB();
  AjouterTable(FAutres);
}

// ------------------------------------------------------------ TNetFormatterVersionNB

MK_DEFINIR_CLASSE(TNetFormatterVersionNB, TNetFormatterEssai, nullptr)

TNetBase* TNetFormatterVersionNB::Base() {
  const IPtr<INetFichier> fichier = Supports<INetFichier>(NetFichier());
  return fichier ? fichier->GetNetBase() : nullptr;
}

int32_t TNetFormatterVersionNB::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  TStream* flux = GetStream();
  const int64_t position = flux->GetPosition();
  flux->SetPosition(0);
  uint16_t signature = 0;
  uint8_t nombre = 0;
  uint8_t numeros[255];
  const bool lu = flux->Read(&signature, 2) == 2 && signature == kSignatureNB && flux->Read(&nombre, 1) == 1 &&
                  flux->Read(numeros, nombre) == nombre;
  flux->SetPosition(position);
  if (!lu) return -1;
  AVersion = CreerVersion(TOpenArray<uint8_t>(numeros, nombre));
  AProduit = GetProduit();
  return 1;
}

void TNetFormatterVersionNB::LireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  uint16_t signature = 0;
  ReadWord(signature);
  if (signature != kSignatureNB) AErreur = IPtr<IResultat>(new TErreur(u"signature"));
  uint8_t nombre = 0;
  ReadByte(nombre);
  std::vector<uint8_t> numeros(nombre);
  for (uint8_t& numero : numeros) ReadByte(numero);
  TNetBase* base = Base();
  if (base && base->EstOperationEnCours(onb_LectureFluxAgglomere)) {
    base->SetVersionDonnees(CreerVersion(numeros), true);
    base->PreparerBaseXi();
  }
}

void TNetFormatterVersionNB::EcrireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  WriteWord(kSignatureNB);
  const TypeVersion version = Base()->GetVersionDonnees();
  WriteByte(static_cast<uint8_t>(version.Numeros.Length()));
  for (uint8_t numero : version.Numeros) WriteByte(numero);
}

void TListeNetFormatterClassNB::Declarer() {
  FClasseCourante = ClasseNetFormatter<TNetFormatterVersionNB>();
  FClasses = {FClasseCourante};
}

void TInstanciateurNB::GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) {
  AListe = IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassNB());
}

bool TInstanciateurNB::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurNB, IPersonnalisationNetBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

// -------------------------------------------------------------------- TNetBaseNB

TNetBaseNB::TNetBaseNB(TBaseXi* ABaseXi, IInterface* AInstanciateur, TMulticastEventsManager* AEvenements,
                       uint32_t AOperations, const TypeVersion& AProgramme, TNetSessionDeTravailClass AClasseSession)
    : TNetBase(0, AClasseSession, ClasseFichierParametres<TNetFichierParametresNB>(), AEvenements, AInstanciateur,
               nullptr, AOperations, ABaseXi),
      FProgramme(AProgramme) {
  EvenementNetBase().Add(TEvenementNetBase(this, &TNetBaseNB::SurEvenement));
}

TNetBaseNB::~TNetBaseNB() { EvenementNetBase().Remove(TEvenementNetBase(this, &TNetBaseNB::SurEvenement)); }

void TNetBaseNB::RecenserNetXi() {
  ++FRecensements;
  AttacherDonnee(u".nbp", new TDonneeEssai(this, u"PARAM"));
  const bool ancienne = VersionInferieure(TronquerVersion(GetVersionDonnees(), 3), CreerVersion({2, 0, 0}));
  AjouterNetXi(ClasseNetXi<TNetXiClasseT>(), TXiClasseT::StaticClass(), {1, 0, 0}, ancienne ? u".tab" : u".tb2",
               u"Classes");
  AjouterNetXi(ClasseNetXi<TNetXiClasseT>(), TXiClasseNB::StaticClass(), {3, 0, 0}, u".tb2", u"Autres");
}

void TNetBaseNB::AvantLectureBase(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (FAvantLecture) FAvantLecture();
  if (FErreurAvantLecture) AErreur = IPtr<IResultat>(new TErreur(u"avant"));
}

void TNetBaseNB::ApresLectureBase(IProgression*, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  if (FApresLecture) FApresLecture();
}

bool TNetBaseNB::TexteErreurOuverture(TypeCauseAbandonLecture ACause, const TypeVersion&, Chaine& AMessage,
                                      Chaine& ATitre) {
  FTexteErreurDemande = true;
  if (ACause != TypeCauseAbandonLecture::VersionTropAncienne) return false;
  AMessage = u"message propre";
  ATitre = u"titre propre";
  return true;
}

void TNetBaseNB::FichiersManquants(const std::vector<TNetFichier*>& AFichiers) {
  for (TNetFichier* fichier : AFichiers)
    FManquants += VersUtf8(NetBaseChemins::NomFichier(fichier->GetNomComplet())) + " ";
}

void TNetBaseNB::InitialiserParametresUtilisateur(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  FJournal += "InitialiserParametresUtilisateur ";
}

void TNetBaseNB::LireParametresUtilisateur(IFormatter* AFormatter, IProgression*, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  FJournal += "LireParametresUtilisateur ";
  AFormatter->ReadLongInt(FValeurUtilisateurLue);
}

void TNetBaseNB::EcrireParametresUtilisateur(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  AFormatter->WriteLongInt(FValeurUtilisateur);
}

void TNetBaseNB::ApresParametresUtilisateur(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  FJournal += "ApresParametresUtilisateur ";
}

bool TNetBaseNB::DemanderNomEnregistrerSous(const Chaine&, Chaine& ANom, bool& ASuppressionResidus) {
  ASuppressionResidus = false;
  if (FDemandesNom >= static_cast<int32_t>(FNomsProposes.size())) return false;
  ANom = FNomsProposes[static_cast<size_t>(FDemandesNom++)];
  return true;
}

void TNetBaseNB::ApresEnregistrementSous(const Chaine& AAncienNom, IProgression*) { FAncienNom = AAncienNom; }

TNetBase* TNetBaseNB::CreerInstance(uint32_t, TNetSessionDeTravailClass, TNetFichierParametresClass,
                                    TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                                    TCustomFormatterClass, uint32_t AOperationsInitiales, TBaseXi* ABaseXi) {
  return new TNetBaseNB(ABaseXi, AInstanciateurBase, AEvenementsProgramme, AOperationsInitiales, FProgramme);
}

void TNetBaseNB::SurEvenement(TNetBase*, TypeEvenementNetBase AEvenement) { FEvenements.push_back(AEvenement); }

std::string TNetBaseNB::Evenements() const {
  std::string texte;
  for (TypeEvenementNetBase evenement : FEvenements) {
    if (!texte.empty()) texte += ' ';
    texte += NomEvenementNB(evenement);
  }
  return texte;
}

const char* NomEvenementNB(TypeEvenementNetBase AEvenement) {
  static const char* const kNoms[] = {"NomBaseChange",  "ChargementBaseChange", "FinLectureDonnees",
                                      "FinLectureBase", "FinLectureParametresUtilisateurs", "DestructionBase"};
  return kNoms[AEvenement];
}

// ------------------------------------------------------------------- TContexteNB

TContexteNB::TContexteNB(const TypeVersion& AProgramme, uint32_t AOperations,
                         TNetSessionDeTravailClass AClasseSession)
    : Instanciateur(new TInstanciateurNB()), BaseXi(TBaseXi::Creer<TBaseXiNB>(0)) {
  FEvenements.Event<TNotifOpenCloseBaseXi>().Add(TNotifOpenCloseBaseXi(this, &TContexteNB::SurOuvertureFermeture));
  Base = new TNetBaseNB(BaseXi, Instanciateur->CommeInterface(), &FEvenements, AOperations, AProgramme,
                        AClasseSession);
}

TContexteNB::~TContexteNB() {
  delete Base;
  delete BaseXi;
}

void TContexteNB::SurOuvertureFermeture(TBaseXi* ABase, TypeOperationOuverture AEvenement) {
  static const char* const kNoms[] = {"AvantOuverture", "ApresOuverture", "AvantFermeture", "ApresFermeture"};
  FNotifications += std::string(kNoms[AEvenement - cNotifAvantOuverture]) + "(" +
                    std::to_string(ABase->NumeroBase()) + ") ";
}

void CreerBaseSurDisque(const Chaine& ANom, const TypeVersion& AProgramme, const std::vector<Chaine>& ANoms) {
  TContexteNB c(AProgramme);
  IPtr<IResultat> erreur;
  c.Base->CreerBase(ANom, {}, erreur, nullptr, 0, 0, nullptr, TInitialiseurNetBase());
  ASSERT_FALSE(erreur);
  int32_t rang = 0;
  for (const Chaine& nom : ANoms) {
    TypeClasseT classe{0, nom, ++rang};
    c.BaseXi->FClasses->Creer(classe);
  }
  c.Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
  ASSERT_FALSE(erreur);
}

void OuvrirNB(TNetBase* ABase, const Chaine& ANom, IPtr<IResultat>& AErreur, const TypeModesOuverture& AModes,
              IGestionResultatVerrouillageFichier* AGestionnaire, uint32_t ANumeroUtilisateur,
              uint8_t AGenreUtilisateur, IProgression* AProgression) {
  try {
    ABase->Ouvrir(ANom, AModes, AErreur, AGestionnaire, ANumeroUtilisateur, AGenreUtilisateur, AProgression);
  } catch (EExceptionNet& e) {
    ADD_FAILURE() << VersUtf8(e.ClassName()) << " : " << ArbreNB(e.GetResultat());
  }
}

std::string ArbreNB(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return std::string();
  Chaine texte;
  I_Resultat::MessageComplet(AResultat, false, u"|", texte);
  return VersUtf8(texte);
}

std::string NomsClasses(TXiClasseT* ATable) {
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosParIdent(numeros);
  std::string texte;
  for (uint32_t numero : numeros) {
    if (!texte.empty()) texte += ' ';
    texte += VersUtf8(static_cast<const TypeClasseT*>(ATable->RecordDeNumero(numero))->Nom);
  }
  return texte;
}

TRegistreEssai::TRegistreEssai() {
  TDirectory::FixerRacineDonnees(DepuisUtf8(FDossier.Dossier()));
  ObjRegistre::InitialiserRegistre(CreerVersion({2, 0, 0, 5}, u"ESSAI"), 40);
}

TRegistreEssai::~TRegistreEssai() {
  ObjRegistre::LibererRegistre();
  TDirectory::FixerRacineDonnees(u"");
}

bool TObservateurNB::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TObservateurNB, IObservateurModificationBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TVerificateurNB::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TVerificateurNB, IVerifiable>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TGestionnaireVerrouillageNB::Traiter(TNetBase*, TypeModeOuvertureFichier AMode,
                                          TypeModeOuvertureFichier AModeSuivant,
                                          const std::vector<TNetFichier*>& AFichiersEnEchec) {
  FJournal += "Traiter(" + std::to_string(AMode) + "," + std::to_string(AModeSuivant) + "," +
              std::to_string(AFichiersEnEchec.size()) + ") ";
}

void TGestionnaireVerrouillageNB::SignalerOuverture(TNetBase*, TypeModeOuvertureFichier AMode) {
  FJournal += "Ouverture(" + std::to_string(AMode) + ") ";
}

bool TGestionnaireVerrouillageNB::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireVerrouillageNB, IGestionResultatVerrouillageFichier>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
