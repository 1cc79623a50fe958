#include "morvo3ok_fixture.h"

#include "radial/ring_settings_file.h"
#include "radial/ring_solver.h"
#include "ring_integration.h"

#include <cmath>

namespace morvo {
namespace {

// The ring and bolts of a computation: pages 1 and 3 of the form.
struct Ring {
    const char* Rz;
    const char* Rw;
    const char* R;
    const char* bolts;
    int diameter;  // position in the diameter list
};

class RingComputeTest : public test::Morvo3OKTest {
protected:
    Morvo3OK& startWith(const Ring& ring, const std::vector<std::array<const char*, 3>>& loads)
    {
        Morvo3OK& f = start();
        enterRing(ring);
        enterLoads(loads);
        return f;
    }

    void enterRing(const Ring& ring)
    {
        form->selectTab(form->SSTab1, 1);
        form->edit(form->Text3, ring.Rz);
        form->edit(form->Text4, ring.Rw);
        form->selectTab(form->SSTab1, 3);
        form->edit(form->Text11, ring.R);
        form->edit(form->Text12, ring.bolts);
        form->choose(form->cmbFi, static_cast<Integer>(ring.diameter));
    }

    // The same without the preview drawing at each change, for inputs it would refuse itself.
    void setRing(const Ring& ring)
    {
        form->Text3.Text = ring.Rz;
        form->Text4.Text = ring.Rw;
        form->Text11.Text = ring.R;
        form->Text12.Text = ring.bolts;
        form->cmbFi.setListIndex(static_cast<Integer>(ring.diameter));
    }

    void compute() { form->click(form->cmdOblicz); }
};

const Ring kRing{"600", "300", "450", "8", 3};  // eight 24 mm bolts

TEST_F(RingComputeTest, SolvesEveryCaseAndOpensTheResults)
{
    Morvo3OK& f = startWith(kRing, {{"500", "300", "20"}, {"800", "-10", "0"}});
    compute();
    EXPECT_EQ(resultsOpened, 1);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(k.Klasa_bet, "B20");
    EXPECT_FLOAT_EQ(k.Rb, 10.6f);
    EXPECT_EQ(k.Fi_sruby, 24);
    EXPECT_DOUBLE_EQ(k.As_sruby, 3.53);
    EXPECT_FLOAT_EQ(k.Rozstaw, static_cast<Single>(450 * 6.28318530717958 / 8));
    EXPECT_DOUBLE_EQ(k.R_rdzenia, 120.0 / 8 * (1 + 0.25));
    EXPECT_FLOAT_EQ(k.Stal_fd, 205);

    // Case 1 cracks: its stresses hold the integrated equilibrium of the ring.
    const test::IntegratedRing ring{60, 30, 45, 8, 3.53, k.n_Eb};
    const double d = k.Os_a[1], gradient = k.Sig_b[1] / (60 - d);
    const auto resultant = ring.resultant(d, gradient);
    EXPECT_NEAR(resultant.force, k.Obc_NkG[1], 1e-6 * k.Obc_NkG[1]);
    EXPECT_NEAR(resultant.moment, k.Obc_MkG[1] * 100, 1e-6 * k.Obc_MkG[1] * 100);
    EXPECT_NEAR(k.Sig_s[1], gradient * k.n_Eb * (45 + d), 1e-9 * k.Sig_s[1]);
    // Case 2, within the kern with a negative moment: wholly compressed by |M|.
    EXPECT_DOUBLE_EQ(k.Obc_e[2], 10 * 101.971621297793 / (800 * 101.971621297793) * 100);
    EXPECT_NEAR(k.Sig_b[2], k.Obc_NkG[2] / ring.area() + k.Obc_NkG[2] * k.Obc_e[2] * 60 / ring.inertia(),
                1e-9 * k.Sig_b[2]);
    EXPECT_EQ(k.Sig_s[2], 0);
    EXPECT_FLOAT_EQ(k.Max_sigb, static_cast<Single>(std::max(k.Sig_b[1], k.Sig_b[2])));
    EXPECT_FLOAT_EQ(k.Max_sigs, static_cast<Single>(k.Sig_s[1]));
    EXPECT_FLOAT_EQ(k.Max_S, static_cast<Single>(k.Max_sigs * 3.53));
    EXPECT_EQ(f.Text7[1].Text, "-10");
    EXPECT_EQ(k.Obc_M[2], -10);
}

// Three 24 mm bolts on a solid 600 mm plate of B20 (n = 205000 / 29000) under N 100 kN,
// M 200 kNm: the catalogue's core area 3.53 cm² in the integrated section and in the largest
// bolt force, 363.98 MPa and 128.5 kN.
TEST_F(RingComputeTest, ThreeBoltsCarryTheTensionOfTheirCoreArea)
{
    startWith({"600", "0", "450", "3", 3}, {{"100", "200", "0"}});
    compute();
    ASSERT_EQ(resultsOpened, 1);
    ASSERT_DOUBLE_EQ(k.n_Eb, 205000.0 / 29000);
    EXPECT_NEAR(k.Sig_s[1] / kKgCm2PerMpa, 363.98, 0.005);
    EXPECT_NEAR(k.Max_S / kKgPerKn, 128.5, 0.05);
    const test::IntegratedRing ring{60, 0, 45, 3, 3.53, k.n_Eb};
    const auto axis = ring.equilibrium(100 * kKgPerKn, 200);
    const double boltStress = axis.k * k.n_Eb * (45 + axis.d);  // kG/cm²
    EXPECT_NEAR(k.Sig_s[1], boltStress, 1e-5 * boltStress);
    EXPECT_NEAR(k.Max_S, boltStress * 3.53, 1e-5 * boltStress * 3.53);
}

TEST_F(RingComputeTest, ANegativeMomentActsAsAPositiveOneOfTheSameSize)
{
    startWith(kRing, {{"500", "300", "0"}, {"500", "-300", "0"}});
    compute();
    ASSERT_EQ(resultsOpened, 1);
    EXPECT_EQ(k.Obc_e[2], k.Obc_e[1]);
    EXPECT_EQ(k.Os_a[2], k.Os_a[1]);
    EXPECT_EQ(k.Sig_b[2], k.Sig_b[1]);
    EXPECT_EQ(k.Sig_s[2], k.Sig_s[1]);
    EXPECT_GT(k.Sig_s[2], 0);
}

struct Refusal {
    const char* name;
    Ring ring;
    const char* N3;       // N of case 3
    const char* message;
    const char* title;
};

class ARefusedInput : public RingComputeTest, public ::testing::WithParamInterface<Refusal> {};

// Every refusal comes before anything is computed: the results of the last computation stay.
TEST_P(ARefusedInput, IsToldBeforeAnythingIsComputed)
{
    const Refusal& r = GetParam();
    startWith(kRing, {{"500", "300", "20"}, {"400", "10", "0"}, {"300", "0", "0"}});
    form->selectTab(form->SSTab1, 1);
    form->choose(form->cmbStal, 0);
    compute();
    ASSERT_EQ(resultsOpened, 1);
    const MorvoKOK before = k;

    setRing(r.ring);
    form->selectTab(form->SSTab1, 2);
    form->edit(form->Text6[2], r.N3);
    messages.expect(r.message);
    compute();
    ASSERT_TRUE(messages.allShown());
    EXPECT_EQ(messages.shown().back().title, r.title);
    EXPECT_EQ(resultsOpened, 1);
    EXPECT_EQ(k.Sig_b, before.Sig_b);
    EXPECT_EQ(k.Os_a, before.Os_a);
    EXPECT_EQ(k.Max_sigb, before.Max_sigb);
    EXPECT_EQ(k.Rz_cm, before.Rz_cm);
    EXPECT_EQ(k.Liczba_srub, before.Liczba_srub);
    EXPECT_EQ(k.Obc_N, before.Obc_N);
}

constexpr const char* kNotANumberText = "Podany ciąg znaków nie tworzy liczby";
constexpr const char* kForceRange = "Pole „N [kN]” przyjmuje wartości większe od 0 do 100000";
constexpr const char* kM24OnRing = "Śruby M24 muszą leżeć całe na pierścieniu: promień rozmieszczenia śrub musi "
                                   "wynosić od 312 do 588 mm!";
constexpr const char* kM30OnRing = "Śruby M30 muszą leżeć całe na pierścieniu: promień rozmieszczenia śrub musi "
                                   "wynosić od 315 do 585 mm!";

INSTANTIATE_TEST_SUITE_P(
    RingCompute, ARefusedInput,
    ::testing::Values(
        Refusal{"RingOfNoWidth", {"1200", "1200", "1200", "8", 3}, "300",
                "Promień zewnętrzny pierścienia musi być większy od wewnętrznego!", "Morvo 2005"},
        Refusal{"NegativeInnerRadius", {"600", "-1", "450", "8", 3}, "300",
                "Promień wewnętrzny pierścienia nie może być ujemny!", "Morvo 2005"},
        Refusal{"OuterRadiusNoNumber", {"6o0", "300", "450", "8", 3}, "300", kNotANumberText, "Morvo 2005"},
        Refusal{"OuterRadiusNoRingHas", {"1e30", "300", "450", "8", 3}, "300",
                "Pole „Promień zewnętrzny pierścienia (Rz) mm” przyjmuje wartości od 25 do 5000", "Morvo 2005"},
        Refusal{"BoltCircleOfZero", {"600", "0", "0", "8", 3}, "300",
                "Śruby M24 muszą leżeć całe na pierścieniu: promień rozmieszczenia śrub musi wynosić od 12 do "
                "588 mm!", "Morvo 2005"},
        Refusal{"BoltCircleOutside", {"600", "300", "601", "8", 3}, "300", kM24OnRing, "Morvo 2005"},
        Refusal{"BoltCircleInTheHole", {"600", "300", "299", "8", 3}, "300", kM24OnRing, "Morvo 2005"},
        Refusal{"BoltsOnTheOuterEdge", {"600", "300", "600", "8", 4}, "300", kM30OnRing, "Morvo 2005"},
        Refusal{"BoltsJustPastTheOuterEdge", {"600", "300", "585.5", "8", 4}, "300", kM30OnRing, "Morvo 2005"},
        Refusal{"BoltsJustPastTheInnerEdge", {"600", "300", "314.5", "8", 4}, "300", kM30OnRing, "Morvo 2005"},
        Refusal{"RingNarrowerThanItsBolts", {"1200", "1199", "1199.5", "8", 3}, "300",
                "Śruby M24 nie mieszczą się na pierścieniu: jego szerokość Rz - Rw = 1 mm jest mniejsza od ich "
                "średnicy!", "Morvo 2005"},
        Refusal{"HalfABolt", {"600", "300", "450", "0.5", 3}, "300",
                "Pole „Liczba śrub na obwodzie” przyjmuje wartości od 3 do 50", "Morvo 2005"},
        // One or two bolts: bolt 1 on the axis is not the worst direction of the moment.
        Refusal{"OneBolt", {"600", "300", "450", "1", 3}, "300",
                "Pole „Liczba śrub na obwodzie” przyjmuje wartości od 3 do 50", "Morvo 2005"},
        Refusal{"TwoBolts", {"600", "300", "450", "2", 3}, "300",
                "Pole „Liczba śrub na obwodzie” przyjmuje wartości od 3 do 50", "Morvo 2005"},
        Refusal{"NoBolts", {"600", "300", "450", "0", 3}, "300",
                "Pole „Liczba śrub na obwodzie” przyjmuje wartości od 3 do 50", "Morvo 2005"},
        Refusal{"FiftyOneBolts", {"5000", "300", "4500", "51", 0}, "300",
                "Pole „Liczba śrub na obwodzie” przyjmuje wartości od 3 do 50", "Morvo 2005"},
        Refusal{"SpacingBelowTwoDiameters", {"600", "0", "100", "8", 6}, "300", "Za mały rozstaw śrub!", "UWAGA:"},
        Refusal{"NoSuchBoltOfTheSteel", {"2000", "300", "1000", "8", 7}, "300",
                "Norma nie przewiduje takich śrub", "Morvo 2005"},
        Refusal{"TensionInCaseThree", kRing, "-5",
                "Program nie wykonuje obliczeń dla zakotwień rozciąganych", "Schemat nr 3"},
        Refusal{"NoAxialForceInCaseThree", kRing, "0", kForceRange,
                "Schemat nr 3"},
        Refusal{"LoadNoNumber", kRing, "3OO", kNotANumberText, "Schemat nr 3"},
        Refusal{"AxialForceNoDesignHas", kRing, "1e30", kForceRange,
                "Schemat nr 3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RingComputeTest, TheSpacingRuleAcceptsTwoDiametersExactly)
{
    // R = 100 mm, 8 bolts: 78.54 mm spacing takes a 36 mm bolt (72 mm), not a 42 mm one.
    startWith({"600", "0", "100", "8", 5}, {{"500", "300", "0"}});
    compute();
    EXPECT_EQ(resultsOpened, 1);
    // 50 bolts of 12 mm on a circle whose spacing rounds to 24 mm exactly.
    enterRing({"600", "0", "190.98593171", "50", 0});
    compute();
    EXPECT_EQ(k.Rozstaw, 24.0f);
    EXPECT_EQ(resultsOpened, 2);
    enterRing({"600", "0", "190.98", "50", 0});
    messages.expect("Za mały rozstaw śrub!");
    compute();
    EXPECT_EQ(resultsOpened, 2);
}

// Bolts whose edge reaches the ring's edge lie whole on the ring; a ring as wide as its bolts
// holds them on its middle circle.
TEST_F(RingComputeTest, BoltsUpToTheRingsEdgesAreComputed)
{
    startWith({"600", "300", "585", "8", 4}, {{"500", "300", "0"}});
    compute();
    EXPECT_EQ(resultsOpened, 1);
    for (const Ring& ring : {Ring{"600", "300", "315", "8", 4}, Ring{"1200", "1176", "1188", "8", 3}}) {
        enterRing(ring);
        compute();
    }
    EXPECT_EQ(resultsOpened, 3);
    EXPECT_TRUE(messages.shown().empty());
}

// The settings file keeps the bolt circle, the bolt count and the diameter: a circle that puts
// the bolts on the ring's edge, or bolts on each other, is refused when the computation starts.
TEST_F(RingComputeTest, ABoltCircleFromTheSettingsFileIsCheckedAtTheComputation)
{
    struct Stored {
        Single Rw, R;
        Integer bolts;
        const char* message;
    };
    const Stored stored[] = {
        {300, 600, 8, kM30OnRing},                      // R = Rz
        {0, 120, 50, "Za mały rozstaw śrub!"},          // 15 mm apart
    };
    for (const Stored& circle : stored) {
        MorvoKOK settings;
        Czytaj_konfiguracje(settings, dir.path());
        settings.R_wewn = circle.Rw;
        settings.R_srub = circle.R;
        settings.Liczba_srub = circle.bolts;
        settings.Nr_fi = 5;  // 30 mm
        writeRingSettings(settings, dir.path());
        k = MorvoKOK{};
        start();
        messages.expect(circle.message);
        compute();
        EXPECT_TRUE(messages.allShown());
        EXPECT_EQ(resultsOpened, 0);
    }
}

// A settings file may hold one or two bolts: the field shows the count, the computation refuses
// it; three bolts are computed.
TEST_F(RingComputeTest, ABoltCountFromTheSettingsFileIsShownAndRefusedBelowThree)
{
    constexpr const char* kRange = "Pole „Liczba śrub na obwodzie” przyjmuje wartości od 3 do 50";
    for (const Integer bolts : {1, 2, 3}) {
        SCOPED_TRACE(bolts);
        MorvoKOK settings;
        Czytaj_konfiguracje(settings, dir.path());
        settings.Liczba_srub = bolts;
        writeRingSettings(settings, dir.path());
        k = MorvoKOK{};
        resultsOpened = 0;
        Morvo3OK& f = start();
        ASSERT_TRUE(messages.allShown());
        EXPECT_EQ(f.Text12.Text, std::to_string(bolts));
        EXPECT_EQ(f.Picture1.canvas().drawing().empty(), bolts < 3);
        if (bolts < 3) messages.expect(kRange);
        compute();
        ASSERT_TRUE(messages.allShown());
        EXPECT_EQ(resultsOpened, bolts < 3 ? 0 : 1);
    }
}

struct TypedRatio {
    const char* name;
    const char* typed;
    const char* message;  // nullptr: computed with the ratio typed
};

class ATypedRatio : public RingComputeTest, public ::testing::WithParamInterface<TypedRatio> {};

// "Podany przez użytkownika" chosen (n = 6), a ratio typed into "Es/Eb:" and the computation
// started at once: the ratio typed is computed, kept for the next start, or refused as the main
// program refuses it, with nothing computed.
TEST_P(ATypedRatio, IsCheckedAndComputedAtOnce)
{
    const TypedRatio& t = GetParam();
    Morvo3OK& f = startWith(kRing, {{"500", "300", "0"}});
    f.selectTab(f.SSTab1, 0);
    display.expectModal("MorvoPon", [](Form& dialog) { dialog.click(static_cast<MorvoPon&>(dialog).cmdn[0]); });
    f.click(f.Wsp_n[1]);
    f.selectTab(f.SSTab1, 1);
    f.edit(f.Text2, t.typed);
    if (t.message) messages.expect(t.message);
    compute();
    ASSERT_TRUE(messages.allShown());
    if (t.message) {
        EXPECT_EQ(messages.shown().back().title, "Morvo 2005");
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
        EXPECT_EQ(resultsOpened, 0);
        EXPECT_EQ(k.n_Eb, 6);
        return;
    }
    EXPECT_EQ(resultsOpened, 1);
    EXPECT_EQ(k.n_Eb, 7.5);
    f.click(f.cmdKoniec);
    MorvoKOK stored;
    Czytaj_konfiguracje(stored, dir.path());
    EXPECT_EQ(stored.Tryb_n, 1);
    EXPECT_EQ(stored.n_Eb, 7.5);
}

constexpr const char* kRatioRange = "Pole „Es/Eb” przyjmuje wartości od 1 do 50";

INSTANTIATE_TEST_SUITE_P(RingCompute, ATypedRatio,
                         ::testing::Values(TypedRatio{"SevenAndAHalf", "7.5", nullptr},
                                           TypedRatio{"NoNumber", "abc", kNotANumberText},
                                           TypedRatio{"Zero", "0", kRatioRange},
                                           TypedRatio{"Negative", "-5", kRatioRange}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SteelBand {
    int steel;      // list position 0..5
    int diameter;   // list position
    Single fd, ft;
};

class TheSteelBand : public RingComputeTest, public ::testing::WithParamInterface<SteelBand> {};

TEST_P(TheSteelBand, FollowsTheRingsBoltDiameter)
{
    const SteelBand& b = GetParam();
    startWith({"2000", "0", "1000", "8", b.diameter}, {{"500", "300", "0"}});
    form->selectTab(form->SSTab1, 1);
    form->choose(form->cmbStal, static_cast<Integer>(b.steel));
    compute();
    ASSERT_EQ(resultsOpened, 1);
    EXPECT_EQ(k.Stal_fd, b.fd);
    EXPECT_EQ(k.Stal_ft, b.ft);
}

INSTANTIATE_TEST_SUITE_P(RingCompute, TheSteelBand,
                         ::testing::Values(SteelBand{4, 4, 350, 357}, SteelBand{4, 3, 360, 365.5f},
                                           SteelBand{0, 1, 175, 165.75f}, SteelBand{0, 5, 165, 157.25f}));

TEST_F(RingComputeTest, AReinforcedFootingOfB37TakesRb20)
{
    Morvo3OK& f = startWith(kRing, {{"500", "300", "0"}});
    f.selectTab(f.SSTab1, 1);
    f.choose(f.cmbBeton, 4);
    leave(f.cmbBeton);
    compute();
    ASSERT_EQ(resultsOpened, 1);
    EXPECT_EQ(k.Klasa_bet, "B37");
    EXPECT_FLOAT_EQ(k.Rb, 20.0f);
    EXPECT_EQ(k.Eb, 32000);
    EXPECT_FLOAT_EQ(k.Wsp_zak2, 0.632f);
}

}  // namespace
}  // namespace morvo
