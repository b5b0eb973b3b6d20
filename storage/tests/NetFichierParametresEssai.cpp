#include "storage/tests/NetFichierParametresEssai.h"

#include "datacore/NetParametresBase.h"
#include "tables/settings/NomsGroupesParametres.h"

namespace {

// Every tag of the parameters file (the grade-book group apart).
constexpr const char16_t* cNetFichierParametresEssaiTags[] = {
    cNomGroupeParametresPropriete,  cNomGroupeParametresGrille,      cNomGroupeParametresAnnee,
    cNomGroupeParametresLibelle,    cNomGroupeParametresConfiguration, cNomGroupeParametresMonoposte,
    cNomGroupeParametresTachesAuto, cNomGroupeParametresIdentite,    cNomGroupeParametresContact,
    cNomGroupeParametresImpression, cNomGroupeParametresSite,        cNomGroupeParametresCalculateur,
    cNomGroupeParametresGEP,        cNomGroupeParametresPrevisionnel, cNomGroupeParametresRessources,
    cNomGroupeParametresStatistiques, cNomGroupeParametresAbsenceEleve, cNomGroupeParametresNotation,
    cNomGroupeParametresBrevet,     cNomGroupeParametresExportNotanet};

class TNetParametresJournalEssai : public TNetParametresBase {
 public:
  TNetParametresJournalEssai(TNetBase* ANetBase, const Chaine& ATag, TJournalGroupesEssai* AJournal)
      : TNetParametresBase(ANetBase, nullptr, ATag), FJournal(AJournal) {}
  void Lire(IFormatter* AFormatter) override {
    TNetParametresBase::Lire(AFormatter);
    FJournal->Tags.push_back(VersUtf8(GetNom()));
    FJournal->LectureEnCours.push_back(GetNetBase()->EstOperationEnCours(onb_Lecture));
  }

 private:
  TJournalGroupesEssai* FJournal;
};

}  // namespace

TNetBaseFichierParametresEssai::TNetBaseFichierParametresEssai(TNetFichierParametresClass AClasseFichierParametres,
                                                               TBaseXi* ABaseXi, bool AGroupesReels,
                                                               TJournalGroupesEssai* AJournal)
    : TNetBase(0, nullptr, AClasseFichierParametres, nullptr, nullptr, nullptr, 0, ABaseXi),
      FGroupesReels(AGroupesReels),
      FJournal(AJournal) {}

void TNetBaseFichierParametresEssai::RecenserNetXi() {
  FDonnee = new TNetDonneeParametresBaseTrv(this);
  RecenserDonnee(FDonnee);
  if (FGroupesReels) {
    FDonnee->CreerGroupes();
    return;
  }
  for (const char16_t* tag : cNetFichierParametresEssaiTags)
    FDonnee->AjouterNetParametresBase(new TNetParametresJournalEssai(this, tag, FJournal));
}

TContexteFichierParametres::TContexteFichierParametres(TNetFichierParametresClass AClasseFichierParametres,
                                                       std::initializer_list<uint8_t> AVersion, bool AGroupesReels,
                                                       TypeProduitMorvaneKelsa AProduit)
    : Xi(NouvelleBaseXiTrvEssai()),
      Base(new TNetBaseFichierParametresEssai(AClasseFichierParametres, Xi.get(), AGroupesReels, &Journal)) {
  Base->SetProduit(AProduit);
  Base->SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion(
                              TOpenArray<uint8_t>(AVersion.begin(), static_cast<int32_t>(AVersion.size()))),
                          true);
}

INetFichierParametres* TContexteFichierParametres::Fichier() const { return Base->GetFichierParametres(); }

TOctetsFichierParametres& TOctetsFichierParametres::Brut(const void* A, size_t N) {
  const auto* o = static_cast<const uint8_t*>(A);
  V.insert(V.end(), o, o + N);
  return *this;
}

TOctetsFichierParametres& TOctetsFichierParametres::T(const std::string& A) {
  return C(static_cast<uint32_t>(A.size())).Brut(A.data(), A.size());
}

TOctetsFichierParametres& TOctetsFichierParametres::GroupeQEL12A19() {
  T("QEL");
  for (int semaine = 0; semaine < 52; ++semaine) K().B(1).K();
  // Import: frequency, hour, interval, folder, seven generation dates,
  // alert set, next import, source.
  K().C(0).D(0).C(0).T("");
  for (int date = 0; date < 7; ++date) D(0);
  return C(0).D(0).C(0).K();
}
