#include "storage/settings/NetParametresTrv_Tessarin.h"

#include "datacore/FormesCommandeModification.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "storage/settings/NetParametresTrv_ArticlesSupprimesTessarin.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"

namespace {

struct TNetParametresTessarinCompteurBrut {
  int32_t Indice;
  const char16_t* Table;
};

// The Cardinals of the second raw block that give a table's counter.
constexpr TNetParametresTessarinCompteurBrut cNetParametresTessarinCompteursBruts[] = {
    {16, u"TXiSousMatiere"},   {34, u"TXiJeuCoefficient"},        {40, u"TXiService"},
    {43, u"TXiDevoir"},        {48, u"TXiAppreciation"},          {49, u"TXiAppreciationAnnuelle"},
    {50, u"TXiSimulation"},    {85, u"TXiOrientationEleve"},      {105, u"TXiFamilleGenerique"},
    {106, u"TXiAppreciationGenerique"}};

constexpr int32_t cNetParametresTessarinTailleBloc = 616;

// The complete form of an object: its meta-information name, then its body.
// Read back into an existing object, the name must be that object's.
void NetParametresTessarinLireObjet(IFormatter* AFormatter, TObjetSerialisable* AObjet) {
  Chaine nom;
  FormesCommandeModification::VerifierLecture(AFormatter->ReadString(nom));
  IPtr<IMetaInfoClasse> metaInfo;
  AObjet->GetMetaInfoClasse(metaInfo);
  if (!metaInfo || !SameText(nom, metaInfo->GetNom()))
    throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(LoadResString(rsNomParametresBaseIncorrect))));
  TFSComplet::Classe()->Deserialiser(static_cast<IInterface*>(static_cast<IFSComplet*>(AObjet)), AFormatter);
}

}  // namespace

MK_DEFINIR_CLASSE(TNetParametresTessarin, TNetParametresBaseTarvik, nullptr)

TNetParametresTessarin::TNetParametresTessarin(TNetBase* ANetBase, TParametresTessarin* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresTessarin),
      FBloc(AParametres),
      FArticlesSupprimes(new TNetArticlesSupprimes(ANetBase)) {}

TNetParametresTessarin::~TNetParametresTessarin() = default;

bool TNetParametresTessarin::AvecTag() const { return !VersionInferieureA({12, 0, 0, 0}); }

void TNetParametresTessarin::AppliquerBlocBrut(const uint8_t* ABloc) {
  for (const auto& compteur : cNetParametresTessarinCompteursBruts)
    FBloc->GetCompteurIdentBaseDOrigine()->SetCompteur(compteur.Table,
                                                       LireNonAligne<uint32_t>(ABloc + 4 * compteur.Indice));
}

void TNetParametresTessarin::Lire(IFormatter* AFormatter) {
  if (AvecTag()) TNetParametresBaseTarvik::Lire(AFormatter);
  if (VersionAvant(11)) {
    uint8_t blocs[2 * cNetParametresTessarinTailleBloc];
    LireR(AFormatter, blocs, sizeof(blocs));
    AppliquerBlocBrut(blocs + cNetParametresTessarinTailleBloc);
    return;
  }
  VerifierCanary(AFormatter);
  NetParametresTessarinLireObjet(AFormatter, FBloc->GetCompteurIdentBaseDOrigine());
  NetParametresTessarinLireObjet(AFormatter, FArticlesSupprimes.get());
  FBloc->SetIndicateurImport(LireB(AFormatter));
  FBloc->SetDateImport(LireD(AFormatter));
  VerifierCanary(AFormatter);
}

void TNetParametresTessarin::Ecrire(IFormatter* AFormatter) {
  if (AvecTag()) TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireCanary(AFormatter);
  AFormatter->WriteObject(static_cast<TObject*>(FBloc->GetCompteurIdentBaseDOrigine()), TFSComplet::Classe());
  FArticlesSupprimes->RafraichirDepuis(*FBloc->GetArticlesSupprimes());
  AFormatter->WriteObject(static_cast<TObject*>(FArticlesSupprimes.get()), TFSComplet::Classe());
  EcrireB(AFormatter, FBloc->GetIndicateurImport());
  EcrireD(AFormatter, FBloc->GetDateImport());
  EcrireCanary(AFormatter);
}

void TNetParametresTessarin::ReconstruireArticlesSupprimes() {
  FArticlesSupprimes->ReconstruireDans(*FBloc->GetArticlesSupprimes());
}
