pragma Singleton
import QtQuick
import QtQuick.Templates as T

// The keys a slider takes beyond its arrows: Page Up and Page Down move it by
// a tenth of its range (rounded to its steps), Home and End to its ends. Each
// move reports itself as a drag does, through moved().
QtObject {
    // Applies `key` to the slider; false for a key that is not one of these.
    function apply(slider: T.Slider, key: int): bool {
        const range = slider.to - slider.from;
        const step = slider.stepSize > 0 ? slider.stepSize : range / 100;
        const page = Math.max(step, Math.round(range / 10 / step) * step);
        let target;
        switch (key) {
        case Qt.Key_PageUp:
            target = slider.value + page;
            break;
        case Qt.Key_PageDown:
            target = slider.value - page;
            break;
        case Qt.Key_Home:
            target = slider.from;
            break;
        case Qt.Key_End:
            target = slider.to;
            break;
        default:
            return false;
        }
        const low = Math.min(slider.from, slider.to);
        const high = Math.max(slider.from, slider.to);
        const value = Math.max(low, Math.min(high, target));
        // By its own steps: assigning the value would cut its binding.
        const steps = Math.round(Math.abs(value - slider.value) / step);
        for (let i = 0; i < steps; ++i) {
            if (value > slider.value)
                slider.increase();
            else
                slider.decrease();
        }
        if (steps > 0)
            slider.moved();
        return true;
    }
}
